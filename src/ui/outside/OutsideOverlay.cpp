/*
 * Opens and closes a panel for each thing that may cover the game, by comparing its state with the
 * panel at each late update. Keep hands back a panel just when it has newly opened, and LateUpdate
 * then fills it; after that the view inside refreshes itself. The waiting panel follows the video
 * manager, while the other three follow the desktop's StandIns.
 */
#include "ui/outside/OutsideOverlay.h"

#include "platform/outside/desktop/StandIns.h"
#include "platform/scene/World.h"
#include "services/ads/GUILoadingAd.h"
#include "services/ads/VideoADManager.h"
#include "ui/elements/GUIWaiting.h"
#include "ui/kit/Kit.h"
#include "ui/outside/DeviceDialogView.h"
#include "ui/outside/DeviceToastsView.h"
#include "ui/outside/PlaceholderAdView.h"

namespace redoubt {
namespace {

constexpr int kAboveEverything = 10'000;

bool WaitsForVideo() {
    // Me is tested first, because this may be asked while there is no video manager.
    return VideoADManager::Me && VideoADManager::Me->LoadingAd->IsShown();
}

void BuildWaitingPanel(Widget& parent) {
    kit::Block(parent, "Dim", {}, Tone::Backdrop, 0.72f).Touchable = true;
    Sprite& panel = kit::Panel(parent, "Panel", Anchors::At(spot::kCenter, {400, 200}));
    GUIWaiting::Build(panel, "Spinner", Anchors::At(spot::kTop, {80, 80}, {0, -32}));
    kit::Text(panel, "lblWaiting", Anchors::BottomBand(40, 28, theme::kPadding), {Type::Value, Align::Center},
              "Looking for a video...");
}

} // namespace

OutsideOverlay& OutsideOverlay::Build(World& world) {
    Object& object = world.Create("OutsideOverlay");
    world.KeepAcrossLoads(object);
    object.Add<WidgetRoot>().Depth = kAboveEverything;
    return object.Add<OutsideOverlay>();
}

bool OutsideOverlay::CoversGame(World& world) {
    const StandIns* standIns = world.TryGet<StandIns>();
    return WaitsForVideo() || (standIns && standIns->CoverGame());
}

void OutsideOverlay::LateUpdate() {
    if (Widget* panel = Keep(Part::Waiting, WaitsForVideo())) BuildWaitingPanel(*panel);

    StandIns* standIns = GetWorld().TryGet<StandIns>();
    if (!standIns) return;
    if (Widget* panel = Keep(Part::Advertisement, standIns->Ad.IsPlaying()))
        PlaceholderAdView::Build(*panel, standIns->Ad);
    if (Widget* panel = Keep(Part::Dialog, standIns->Dialogs.Top())) DeviceDialogView::Build(*panel, standIns->Dialogs);
    if (Widget* panel = Keep(Part::Toasts, !standIns->Toasts.Shown().empty()))
        DeviceToastsView::Build(*panel, standIns->Toasts);
}

Widget* OutsideOverlay::Keep(Part part, bool shown) {
    // Indexed by Part, as panels_ is, so the names must stay in the order of the enum.
    constexpr const char* kNames[] = {"LoadingAdPanel", "PlaceholderAd", "DeviceDialog", "DeviceToasts"};
    const int index = static_cast<int>(part);
    Ref<Widget>& panel = panels_[index];
    if (panel && !shown) {
        SetShown(*panel, false);
        panel->Owner().Destroy();
    }
    // Null also when the panel was already open, which keeps LateUpdate from building its content
    // twice.
    if (panel || !shown) return nullptr;
    panel = kit::Group(*Owner().Get<Widget>(), kNames[index]);
    // The depth comes from the enum too, so a dialog (2) lies over an advertisement (1).
    panel->Depth = index;
    return panel.Get();
}

} // namespace redoubt
