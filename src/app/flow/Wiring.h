#pragma once

namespace redoubt {

class GUIManager;
struct ServiceObjects;

/// Connects the signals by which lower layers reach higher ones.
void ConnectLayers(GUIManager& gui, const ServiceObjects& services);

} // namespace redoubt
