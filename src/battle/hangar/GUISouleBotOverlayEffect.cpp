/*
 * Builds the label that follows a figure in the hangar and keeps it over that figure on the
 * screen. Build clears out orphaned labels, creates the box, the lock and the plate, and starts
 * with the locked face. SetFace then switches between the faces and fits the plate's height, while
 * LateUpdate projects the figure's chest into the viewport and moves the box there.
 */
#include "battle/hangar/GUISouleBotOverlayEffect.h"

#include "battle/hangar/SouleBot.h"
#include "battle/hangar/SouleCamera.h"
#include "battle/hangar/SouleManager.h"
#include "platform/render/Camera.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

// In UI units.
constexpr float kWidth = 136, kLine = 22, kPadding = 5, kBar = 6;
/// From the chest to just over the head.
constexpr float kLift = 48;

/// A spot far outside the screen.
constexpr Vec2 kNowhere{100, 100};

} // namespace

GUISouleBotOverlayEffect& GUISouleBotOverlayEffect::Build(Widget& sheet, SouleBot& bot) {
    // The figures of a hangar that was never shown go without an OnDestroy, and leave their labels here.
    for (GUISouleBotOverlayEffect* old : sheet.Owner().GetAllInChildren<GUISouleBotOverlayEffect>())
        if (!old->MyBot) old->Owner().Destroy();
    // The box has no height of its own: its children hang on its bottom edge, 48 units above the
    // projected point, so plates of different heights grow upwards from there.
    Widget& box = kit::Group(sheet, "Label " + bot.Owner().Name(), Anchors::At(spot::kBottom, {kWidth, 0}, {0, kLift}));
    // Parked off the screen until LateUpdate has a position for it.
    box.Edges.SetRelative(kNowhere);
    auto& label = box.Owner().Add<GUISouleBotOverlayEffect>();
    label.MyBot = bot;
    label.MyWidget = box;
    label.icnLock = kit::Picture(box, "icnLock", Anchors::At(spot::kBottom, {34, 34}), "disc", Tone::Panel);
    kit::Picture(*label.icnLock, "Icon", Anchors::Fill(7), "icon:lock", Tone::Quiet);
    label.BuildPlate();
    // Comes after BuildPlate, because SetFace touches the widgets made there.
    label.SetFace(Face::Locked);
    return label;
}

void GUISouleBotOverlayEffect::BuildPlate() {
    plate_ = kit::Panel(*MyWidget, "Plate", {});
    plate_->Touchable = false;
    // Lines may share a row when no face shows them together: name, ready and condition use row 0,
    // level and time row 1. Row 1 starts 5 + 22 = 27 units below the plate's top.
    const auto line = [this](std::string name, int index, Type type, Tone tone) -> Label& {
        return kit::Text(*plate_, std::move(name), Anchors::TopBand(kLine, kPadding + kLine * index, 6),
                         {type, Align::Center, tone});
    };
    lblReady = line("lblReady", 0, Type::Tag, Tone::Money);
    lblPlyrName = line("lblPlyrName", 0, Type::Tag, Tone::Text);
    lblPlyrLevel = line("lblPlyrLevel", 1, Type::Tag, Tone::Ally);
    lblCondition = line("lblCondition", 0, Type::Caption, Tone::Text);
    lblTime = line("lblTime", 1, Type::Tag, Tone::Text);
    prgMain = kit::Bar(*plate_, "prgMain", Anchors::BottomBand(kBar, kPadding + 2, 14));
    // SetFace hides the rank and the badges only along with the whole plate; otherwise it leaves
    // them as the figure set them.
    icnRankMain = kit::Picture(*plate_, "icnRankMain", Anchors::At(spot::kTop, {36, 36}, {0, 32}), "");
    Widget& beside = kit::Group(*plate_, "Badges", Anchors::At(spot::kTop, {80, 20}, {0, 18}));
    NotifBuy = GUINotifBuy::Build(beside, "NotifBuy");
    NotifUpgrade = GUINotifUpgrade::Build(beside, "NotifUpgrade");
}

void GUISouleBotOverlayEffect::SetFace(Face face) {
    SetShown(*icnLock, face == Face::Locked);
    SetShown(*plate_, face != Face::Locked);
    SetShown(*lblReady, face == Face::Ready);
    SetShown(*lblPlyrName, face == Face::Player);
    SetShown(*lblPlyrLevel, face == Face::Player);
    SetShown(*lblCondition, face == Face::Waiting);
    SetShown(*lblTime, face == Face::Waiting);
    SetShown(*prgMain, face == Face::Waiting);
    // With the padding the plate is 22 + 10 = 32 high for Ready, 44 + 10 = 54 for Player and 55 +
    // 10 = 65 for Waiting, whose bar needs 11 more. Locked falls into the last case too, but its
    // plate is hidden.
    const float content = face == Face::Ready ? kLine : face == Face::Player ? 2 * kLine : 2 * kLine + kBar + kPadding;
    plate_->Edges = Anchors::BottomBand(content + 2 * kPadding);
}

void GUISouleBotOverlayEffect::LateUpdate() {
    // Once the figure is gone the label stays where it is, until the next Build on the same sheet
    // destroys it.
    if (!MyBot || !SouleManager::Me) return;
    const Vec3 point = SouleManager::Me->SouleCam->Lens->WorldToViewport(MyBot->ChestPosition());
    // A negative z means the chest is behind the camera, where the projection would still give a
    // spot on the screen, so the label is parked outside instead.
    MyWidget->Edges.SetRelative(point.z < 0 ? kNowhere : Vec2(point));
    // A nearer figure's label lies over a farther one's.
    MyWidget->Depth = -RoundToInt(point.z * 100);
}

} // namespace redoubt
