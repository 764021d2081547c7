/*
 * Picks the native dialog for a start-up problem and fills it with texts that are looked up in the
 * dictionary at each call.
 */
#include "game/StartMessage.h"

#include "foundation/GameDic.h"
#include "game/Account.h"
#include "services/AndroidPlugin.h"

namespace redoubt {

void StartMessage::Show(START_MSG msg) {
    const std::string upgradeTitle = GameDic::tr(Dic::app_upgrade_title);
    const std::string upgradeContent = GameDic::tr(Dic::app_upgrade_content);
    switch (msg) {
    case START_MSG::ForceUpgrade: AndroidPlugin::ShowForceUpgradeMessage(upgradeTitle, upgradeContent); break;
    case START_MSG::OptionalUpgrade: AndroidPlugin::ShowOptionalUpgradeMessage(upgradeTitle, upgradeContent); break;
    // The player's id stands where the other exit dialog has its title.
    case START_MSG::Locked: AndroidPlugin::ShowExitMessage(Account::MainId(), GameDic::tr(Dic::account_locked)); break;
    }
}

void StartMessage::ShowUnexpectedError() {
    AndroidPlugin::ShowExitMessage("Error", GameDic::tr(Dic::unexpected_error_sys));
}

} // namespace redoubt
