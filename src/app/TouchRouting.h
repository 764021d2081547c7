#pragma once

namespace redoubt {

class GUIManager;

/// Adds the free touch area, and has each of its gestures do what the current section wants of it.
void RouteFreeTouches(GUIManager& gui);

} // namespace redoubt
