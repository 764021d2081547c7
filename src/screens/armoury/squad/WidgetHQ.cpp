/*
 * Refreshes the labels over the hangar's figures each second, and totals the strikers'
 * notifications for callers that need no instance of the screen.
 */
#include "screens/armoury/squad/WidgetHQ.h"

#include "battle/hangar/SouleBot.h"
#include "battle/hangar/SouleManager.h"
#include "ui/kit/Frames.h"

namespace redoubt {

int WidgetHQ::Notifications() {
    int count = 0;
    if (SouleManager::Me)
        for (const Ref<SouleBot>& bot : SouleManager::Me->SouleBots) count += bot->Notifications();
    return count;
}

void WidgetHQ::BuildLayout() {
    RefreshesEachSecond = true;
    MainContainer = kit::MainContainer(*this);
}

void WidgetHQ::UpdateGUIInfo() {
    // The refresh may come while no hangar is loaded, and everything below reads through Me.
    if (!SouleManager::Me) return;
    SouleManager::Me->Player->UpdateHQSectionPlayerGUIInfo();
    for (const Ref<SouleBot>& bot : SouleManager::Me->SouleBots) bot->UpdateHQSectionBotGUIInfo();
}

} // namespace redoubt
