/*
 * Keeps one figure for each kind of defender, shows the chosen one and sways the object that holds
 * them. A figure is built on first showing, then only switched on and off, so the kind may be
 * changed again and again.
 */
#include "battle/bots/BotDefenderShowcase.h"

#include "battle/bots/BotKinds.h"
#include "battle/bots/GUIShowCaseDefenderSkin.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

constexpr float kTurnsPerSecond = 60;
/// Seconds by which two figures may be out of step.
constexpr float kLargestOffset = 10;

} // namespace

void BotDefenderShowcase::SetTowerID(ClientTowerID kind) {
    const std::vector<BotKind>& kinds = System<BotKinds>().Defenders;
    Skins.resize(kinds.size());
    for (size_t i = 0; i < Skins.size(); ++i) {
        const bool shown = static_cast<ClientTowerID>(i + 1) == kind;
        if (shown && !Skins[i]) Skins[i] = GUIShowCaseDefenderSkin::Build(Owner(), kinds[i], kind).Owner();
        if (Skins[i]) Skins[i]->SetActive(shown);
    }
}

void BotDefenderShowcase::OnFirstFrame() {
    Owner().SetRotation(Euler(0, Rng().Range(0.0f, 360.0f), 0));
    Offset = Rng().Range(0.0f, kLargestOffset);
}

void BotDefenderShowcase::Update() {
    // A product of 0.5 turns it by 0.5 * 60 = 30 degrees a second at any frame rate.
    const float turn = curve.Evaluate((Time().Now + Offset) * SpeedMltplyr) * AmountMltplyr;
    Owner().SetRotation(Euler(0, YawOf(Owner().Forward()) + turn * kTurnsPerSecond * Time().Delta, 0));
}

} // namespace redoubt
