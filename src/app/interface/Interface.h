#pragma once

namespace redoubt {

class GUIManager;
class World;

/// The screen manager with every screen in its tables. Call it within World::Build.
GUIManager& BuildInterface(World& world);

// The tables, by topic.
void AddHomeScreens(GUIManager& gui);
void AddBaseScreens(GUIManager& gui);
void AddArmouryScreens(GUIManager& gui);
void AddShopScreens(GUIManager& gui);
void AddSocialScreens(GUIManager& gui);
void AddStrikeScreens(GUIManager& gui);

} // namespace redoubt
