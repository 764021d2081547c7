#pragma once

#include "platform/Display.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"

namespace redoubt {

/// An offscreen world with one camera, for pictures of models and levels.
class Studio {
public:
    Studio();

    World& GetWorld() { return engine_.GetWorld(); }
    Camera& Lens() { return lens_; }
    /// Takes away the previous set, and gives an empty object to build the next one under.
    Object& NewSet();
    /// Lets time pass, as particles need.
    void Run(float seconds) { engine_.Run(seconds); }

    /// Lights the set, whose meshes then shadow each other as they stand now.
    Lighting& Light(const Environment& air = {});
    void Aim(Vec3 eye, Vec3 target);
    /// Looks at `subject` from that side (yaw 0 is its front, pitch 90 its top), and fills a picture of `size` with it.
    /// `margin` is the share of the picture left free round it.
    void Frame(const Object& subject, Vec2 yawAndPitch, glm::ivec2 size, float margin = 0.08f);

    /// Drawn `oversampling` times as wide and high, and shrunk. With the lens's background clear, so is the picture's.
    Image Shoot(glm::ivec2 size, int oversampling = 2);
    /// As the game draws its screen at the world's quality level.
    Image Screenshot(glm::ivec2 size);
    int TrianglesDrawn() const { return display_.TrianglesDrawn(); }

private:
    Engine engine_;
    Display& display_;
    Camera& lens_;
    Ref<Object> set_;
};

/// The world positions of every vertex that shows below `subject`.
std::vector<Vec3> VisiblePoints(const Object& subject);
MeshBounds VisibleBounds(const Object& subject);

} // namespace redoubt
