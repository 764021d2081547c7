/*
 * Creates the base objects and strikers once, fills the game manager's static arrays with them,
 * and reads the bases that ship with the content. Director::CurrentLayout later reads the same
 * arrays to describe the base as it stands. The game manager, its strike team parent and the GUI's
 * overlay sheet must exist before BuildBaseObjects runs.
 */
#include "app/flow/BaseObjects.h"

#include "app/flow/Director.h"
#include "app/flow/Pickups.h"
#include "battle/base/BaseTemplates.h"
#include "battle/base/DefendTower.h"
#include "battle/base/SpecialTower.h"
#include "battle/base/overlays/HealthBarSpacing.h"
#include "battle/base/overlays/TagSpacing.h"
#include "battle/bots/BotStriker.h"
#include "battle/bots/BotTemplates.h"
#include "game/GameManager.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "ui/GUIManager.h"

namespace redoubt {

void BuildBaseObjects() {
    Object& base = GameManager::Me->Owner().AddChild("Base");
    Widget& overlays = GUIManager::Me->SheetOf(Sheet::Overlays);
    overlays.Owner().Add<TagSpacing>();
    overlays.Owner().Add<HealthBarSpacing>();
    for (int slot = 0; Ref<DefendTower> & tower : GameManager::DefendTowers) {
        tower = BuildDefendTower(base);
        tower->Initialize(overlays, slot++);
    }
    // The position in the array becomes the id, so the array must follow the order of the enum.
    // CurrentLayout relies on it too, with the bomb case at 0 and the safe at 1.
    for (int id = 0; Ref<SpecialTower> & special : GameManager::SpecialTowers) {
        special = BuildSpecialTower(base);
        special->Initialize(overlays, static_cast<SpecialTower::SpecialTowerID>(id++));
    }
    for (int place = 0; Ref<BotStriker> & striker : GameManager::StrikerBots) {
        // Strikers hang under the strike team, not the base, so switching that parent off puts
        // them all away.
        striker = BuildStriker(*GameManager::Me->StrikeTeamParent);
        striker->Initialize(place++);
    }
    BuildPickups(base);
}

void LoadBuiltInBases() {
    GameManager& manager = *GameManager::Me;
    manager.TutClientTextAsset = ReadFile(ContentPath("bases/tutorial.txt"));
    const auto file = [](std::size_t number) { return ContentPath(Format("bases/opponents/{0}.txt", number)); };
    // The number of texts read so far is also the next file's number. Files must count up from 0
    // without a gap: with 0, 1 and 3 present, 3 is not read.
    std::vector<std::string>& texts = manager.EmbedClientTextAssets;
    while (FileExists(file(texts.size()))) texts.push_back(ReadFile(file(texts.size())));
    manager.LoadEmbedClients();
}

BaseLayout Director::CurrentLayout() const {
    BaseLayout layout;
    // Each tower goes to the place of its own number, whatever the loop's order, and at() throws
    // if the layout has no such place. Only the turn about the vertical axis is kept.
    for (const Ref<DefendTower>& tower : GameManager::DefendTowers)
        layout.Towers.at(tower->TowerNo) = {tower->PositionToGrid(), EulerAngles(tower->Owner().LocalRotation()).y};
    layout.BombCase = GameManager::SpecialTowers[0]->PositionToGrid();
    layout.Safe = GameManager::SpecialTowers[1]->PositionToGrid();
    return layout;
}

} // namespace redoubt
