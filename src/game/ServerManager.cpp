/*
 * Fills the shared server settings at wake-up and clears them at destruction. `OnCreate` publishes
 * the instance and the pass phrase, lets the game manager choose the store, copies that store's
 * values and only then starts the routine that builds URLs from them.
 */
#include "game/ServerManager.h"

#include "foundation/Cipher.h"
#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "game/Account.h"
#include "game/GameManager.h"
#include "platform/scene/Object.h"

namespace redoubt {

ServerManager::~ServerManager() {
    // An instance that is not the registered one leaves the shared state alone.
    if (Me != this) return;
    ProjectName = PortNo = IPAddress = Website = "";
    Cipher::PassPhrase.clear();
    CommonDB::Reset();
}

void ServerManager::OnCreate() {
    Me = this;
    Cipher::PassPhrase = CipherPassword;
    UserIdRead(Account::MainId());

    GM->Init();
    if (const AppStore* store = GameDic::Store) {
        ProjectName = store->ProjectName;
        PortNo = store->PortNo;
        IPAddress = store->IpAddress;
        Website = store->Website;
    }

    StartRoutine(RefreshIPAdress());
    if (OwnCamera) OwnCamera->SetEnabled(true);
    ShowOverlay(true);
}

void ServerManager::ShowOverlay(bool shown) {
    if (UI) UI->SetActive(shown);
}

void ServerManager::DisableCamera() {
    if (OwnCamera) OwnCamera->SetEnabled(false);
}

} // namespace redoubt
