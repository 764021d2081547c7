/*
 * Shows a striker's statistics beside a camera view of its figure. The figure is the hangar's own
 * and not a copy: Film lends it to the showcase layer, remembers it in filmed_, and returns it
 * when another is filmed or the popup is disabled.
 */
#include "screens/armoury/squad/WidgetStrikerBotInfo.h"

#include "battle/hangar/SouleBot.h"
#include "battle/hangar/SouleManager.h"
#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "game/GameManager.h"
#include "platform/render/Camera.h"
#include "ui/GUIManager.h"
#include "ui/kit/Frames.h"
#include "ui/kit/ModelStage.h"

namespace redoubt {

void WidgetStrikerBotInfo::BuildLayout() {
    const kit::Dialog dialog = kit::Popup(*this, {760, 500});
    lblTitle = dialog.Title;
    Sprite& frame = kit::Panel(dialog.Body, "Frame", Anchors::LeftBand(290), Surface::Raised);
    kit::Picture(frame, "Glow", Anchors::Fill(4), "glow", Tone::Outline).KeepAspect = false;
    cam3DModel = CameraView::Build(frame, "Figure", Anchors::Fill(4)).Lens;

    Widget& stats = kit::Group(dialog.Body, "Stats", Anchors::Fill(318, 0, 0, 0));
    Stack rows(Stack::From::Top, 0, 20);
    attack_ = StatRow::Build(stats, "Attack", rows.Next(StatRow::kHeight), "Damage per second");
    accuracy_ = StatRow::Build(stats, "Accuracy", rows.Next(StatRow::kHeight), "Accuracy");
    health_ = StatRow::Build(stats, "Health", rows.Next(StatRow::kHeight), "Health");
    therapy_ = StatRow::Build(stats, "Therapy", rows.Next(StatRow::kHeight), "Healing time");
    kit::TextButton(stats, "btnOK", Anchors::At(spot::kBottomRight, {220, 72}), ButtonKind::Main, "OK")
        .Clicked.Connect(*this, &WidgetStrikerBotInfo::btnOK_Clicked);
}

void WidgetStrikerBotInfo::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    const int botId = DataNumber(0);
    lblTitle->Text = DataText(1);
    // There may be no figure to film. Film accepts null, and the statistics are filled in all the
    // same.
    Film(SouleManager::FigureOf(botId));

    const GameClient& client = GameManager::Client;
    // Dividing by ROF turns an attack into damage per second: 30 with a ROF of 0.5 shows as 60.0.
    // The maximum is divided too, which keeps the bar in proportion.
    const float rate = CommonDB::StrikerBots[botId].ROF;
    attack_->Show("{0:N1}", Funcs::StrkCurrentAttack(client, botId) / rate, Funcs::StrkMaxAttack(botId) / rate);
    accuracy_->Show("{0:N1}", Funcs::StrkCurrentAccuracy(client, botId), Funcs::StrkMaxAccuracy(botId));
    health_->Show("{0:N0}", Funcs::StrkCurrentHealth(client, botId), Funcs::StrkMaxHealth(botId));
    const int therapy = Funcs::StrkCurrentTherapy(client, botId);
    // The current value is passed twice because there is no next level to compare with here. The
    // text is set apart from the bars, since it is a duration in words.
    therapy_->SetBars(therapy, therapy, Funcs::StrkMaxTherapy(botId));
    therapy_->lblValue->Text = GUIManager::TimeToString(therapy);
}

void WidgetStrikerBotInfo::Film(SouleBot* figure) {
    // The old figure goes back before the new one is moved. In the other order, filming the same
    // figure twice would leave it on the hangar's layer.
    if (filmed_) filmed_->SetModelLayer(Layers::StrikeTeamBuildTime);
    // Stored before the null test, so that Film(nullptr) also forgets the figure it has just
    // returned.
    filmed_ = figure;
    if (!figure) return;
    figure->SetModelLayer(Layers::ShowcaseObjects);
    cam3DModel->Owner().SetPose(figure->CameraTrans->Position(), figure->CameraTrans->Rotation());
}

} // namespace redoubt
