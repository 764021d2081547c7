/*
 * Registers the popups for spending gold, refilling energy and collecting rewards; those that
 * other code addresses directly are also kept on the screen manager.
 */
#include "app/interface/Interface.h"
#include "screens/rewards/DailyPopups.h"
#include "screens/rewards/WidgetWheelOfFortune.h"
#include "screens/shop/WidgetBuyGold.h"
#include "screens/shop/WidgetFillEnergy.h"
#include "screens/shop/WidgetGuards.h"
#include "screens/shop/WidgetSureSpendGold.h"
#include "ui/GUIManager.h"

namespace redoubt {

void AddShopScreens(GUIManager& gui) {
    gui.AddPopup<WidgetSureSpendGold>(POPUP::SureToSpendGold);
    gui.BuyGold = gui.AddPopup<WidgetBuyGold>(POPUP::BuyGold);
    gui.AddPopup<WidgetGuards>(POPUP::Guards);
    gui.AddPopup<WidgetFillEnergy>(POPUP::FillEnergy);

    // When an ad has earned a spin, the handler in ConnectServices reports it to the wheel through
    // this pointer.
    gui.wdgSpinWheel = gui.AddPopup<WidgetWheelOfFortune>(POPUP::SpinWheel);
    gui.DailyReward = gui.AddPopup<WidgetDailyReward>(POPUP::DailyRewardPopup);
    gui.AddPopup<WidgetDailyChallenge>(POPUP::DailyChallengePopup);
    // Shown by the ChallengeFinished signal, which passes its data along.
    gui.AddPopup<WidgetDailyChallengeFinished>(POPUP::DailyChallengeFinishedPopup);
}

} // namespace redoubt
