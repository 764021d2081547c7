/*
 * Shows the single-player missions on the attack map and the sight that closes in on one of them.
 * Build makes an icon's widgets once, and UpdateGUIInfo fills them from the client's progress, so
 * it must run after Build and again whenever that progress changes. Selecting an icon opens its
 * panel through GUIManager, while Update only animates scale and ring. The indicator has no clock
 * of its own: its whole look follows from the number given to SetPercent.
 */
#include "battle/flow/GUIMissionIcon.h"

#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "game/GameManager.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "ui/GUIManager.h"
#include "ui/elements/Motion.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

/// Degrees a second.
constexpr float RotSpeed = -40;
constexpr float kRestScale = 0.95f, kRestRate = 5;
constexpr float kLockedRingAlpha = 0.3f;
const Motion kSelectedPulse{Swing(1, 1.14f), 1.2f};

// The indicator's markers come from far to near, in UI units, and turn by these degrees on the way.
constexpr float IndicFar = 400, IndicMargin = 58, Rotation = 60;
constexpr float FramSize = 92, kLeastFrameHeight = 20;

} // namespace

// Missions count from 0 in the code and from 1 on the label, so mission 0 reads "1".
GUIMissionIcon& GUIMissionIcon::Build(Widget& map, int missionNo, Vec2 place) {
    Widget& box = kit::Group(map, Format("Mission{0}", missionNo), Anchors::Around(spot::kCenter, {58, 58}));
    SetShift(box, place);
    auto& icon = box.Owner().Add<GUIMissionIcon>();
    icon.MissionNo = missionNo;
    icon.BackgroundTrans = kit::Picture(box, "Ring", Anchors::Fill(-11), "mission ring");
    icon.sprBack = kit::Picture(box, "sprBack", {}, "mission open");
    icon.lblNumber =
        kit::Text(*icon.sprBack, "lblNumber", Anchors::Fill(8), {Type::Heading, Align::Center, Tone::Backdrop});
    icon.lblNumber->Text = std::to_string(missionNo + 1);
    icon.iconLock = kit::Picture(box, "iconLock", Anchors::Fill(6), "mission locked");
    const TextLook look{Type::Tag, Align::Center};
    icon.plate_ = kit::Panel(box, "Plate", Anchors::At(spot::kBottom, {0, 32}, {0, -42}), Surface::Glass);
    icon.lblName = kit::Text(box, "lblName", Anchors::At(spot::kBottom, {150, 24}, {0, -38}), look);
    icon.lblPercent = kit::Outlined(kit::Text(box, "lblPercent", Anchors::At(spot::kBottom, {80, 20}, {0, -62}), look));
    icon.lblPercent->Tint = theme::ColorOf(Tone::Gold);
    return icon;
}

std::string GUIMissionIcon::MissionData() const {
    // The number is padded to two digits and not raised by one: mission 3 is read from 03.txt.
    return ReadFile(ContentPath(Format("bases/missions/{0:D2}.txt", MissionNo)));
}

// Deselecting only clears the flag and leaves the section as it is. The section's argument packs
// the number and the icon's place, as in "3#120#-40", so whoever reads it must split it in the
// same order.
void GUIMissionIcon::SetSelected(bool selected) {
    isSelected_ = selected;
    const Vec3 place = Owner().LocalPosition();
    if (selected)
        GUIManager::GoToSubSection(SUBSECTION::SinglePlayer, Format("{0}#{1}#{2}", MissionNo, place.x, place.y));
}

void GUIMissionIcon::UpdateGUIInfo() {
    const bool unlocked = Funcs::SPIsUnlocked(GameManager::Client, MissionNo);
    MissionPercent = Funcs::SPPercents(GameManager::Client, MissionNo);
    SetShown(*sprBack, unlocked);
    SetShown(*iconLock, !unlocked);
    SetShown(*lblPercent, unlocked);
    // The ring goes once everything is won, on which the sprite below also changes.
    SetShown(*BackgroundTrans, MissionPercent < 100);
    // Around a locked mission the ring only hints at what is still to win, so that the open ones stand out.
    BackgroundTrans->Alpha = unlocked ? 1 : kLockedRingAlpha;
    sprBack->SpriteName = MissionPercent < 100 ? "mission open" : "mission done";
    lblName->Text = CommonDB::SinglePlayerMissions[MissionNo].MissionName;
    // The plate is widened evenly about its centre to fit the name, so the text has to be set
    // before it is measured. A name 100 units wide puts the edges at 50 plus the gap on either
    // side.
    plate_->Edges.Right.Offset = lblName->TextSize().x / 2 + theme::kGap;
    plate_->Edges.Left.Offset = -plate_->Edges.Right.Offset;
    lblPercent->Text = Format("{0} %", MissionPercent);
}

void GUIMissionIcon::Update() {
    // Starts from the scale now shown, so an icon that has just been deselected shrinks smoothly
    // out of its pulse.
    const float resting = Lerp(sprBack->Owner().LocalScale().x, kRestScale, kRestRate * Time().Delta);
    SetScale(*sprBack, isSelected_ ? kSelectedPulse.At(Time().Now) : resting);
    // The angle comes from the clock and not from the last frame, so all rings turn in step
    // whenever they were built.
    SetTurn(*BackgroundTrans, Repeat(RotSpeed * Time().Now, 360));
}

GUIMissionIndicator& GUIMissionIndicator::Build(Widget& map) {
    Widget& box = kit::Group(map, "MissionIndicator", Anchors::Around(spot::kCenter, Vec2(FramSize)));
    auto& indicator = box.Owner().Add<GUIMissionIndicator>();
    indicator.MyWidget = box;
    indicator.Frame = kit::Picture(box, "Frame", {}, "mission frame");
    indicator.IndicContainer = kit::Group(box, "IndicContainer");
    for (int side = 0; side < 4; ++side) {
        Widget& arm = kit::Group(*indicator.IndicContainer, "Arm");
        // Each arm is a quarter turn further, so the same shift along its own x axis sends the
        // four markers in four directions.
        SetTurn(arm, 90.0f * side);
        Sprite& marker =
            kit::Picture(arm, "Marker", Anchors::Around(spot::kCenter, {16, 16}), "map pointer", Tone::Text);
        marker.FlipX = true;
        indicator.markers_[side] = marker;
    }
    // It would cover the mission's name.
    SetShown(*indicator.markers_.back(), false);
    // Uses every reference set above, so it has to come last.
    indicator.SetPercent(0);
    return indicator;
}

// Halfway, at 0.5, the markers stand 229 units out, the frame is 56 of its 92 units high and the
// arms are turned by 30 degrees.
void GUIMissionIndicator::SetPercent(float percent) {
    MyWidget->Alpha = percent;
    for (const auto& marker : markers_) SetShift(*marker, {Lerp(IndicFar, IndicMargin, percent), 0});
    Frame->Owner().SetLocalScale({1, Lerp(kLeastFrameHeight, FramSize, percent) / FramSize, 1});
    SetTurn(*IndicContainer, (1 - percent) * Rotation);
}

} // namespace redoubt
