#pragma once

#include <vector>

#include "platform/scene/Object.h"
#include "ui/navigation/Destinations.h"

namespace redoubt {

class SouleBot;
class SouleCamera;
class Widget;
struct SectionStruct;

/// The headquarters hangar, which is loaded along with the home base.
class SouleManager : public Component {
public:
    /// The hangar's scene.
    static void Build(World& world);

    /// Empty while no hangar is loaded.
    static inline Ref<SouleManager> Me;
    /// Null without a hangar, and for a striker that has no figure.
    static SouleBot* FigureOf(int botId);

    Ref<SouleCamera> SouleCam;
    Ref<SouleBot> Player;
    /// By striker.
    std::vector<Ref<SouleBot>> SouleBots;

    /// Gives every figure its label, below `sheet`.
    void InitializeFigures(Widget& sheet);
    /// Switches the hangar and its camera on or off for the section, and greets the player in the headquarters.
    void EnterSection(const SectionStruct& row, SECTION previous);

    /// Selects the figure at that point of the screen, or none.
    void Tap(Vec2 screenPos);
    /// Turns and raises the camera.
    void Drag(Vec2 smoothAxis);

private:
    void OnCreate() override { Me = *this; }
    void Select(SouleBot* figure);

    /// All that is seen; switched off along with the camera, so that it costs nothing elsewhere.
    Ref<Object> set_;
};

} // namespace redoubt
