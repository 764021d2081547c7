#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace redoubt {

class Rigidbody;
struct Collision;
struct ShellTuning;

/// A spent case. At first it flies along with the gun, so that it leaves the port cleanly however the player moves;
/// then it belongs to the world, and soon it is gone.
class ShellEjection final : public Component {
public:
    void OnFirstFrame() override;

    Ref<Rigidbody> RigidbodyComponent;
    AudioClip LandingSound;

private:
    void Release();
    void Land(const Collision& collision);
};

/// Throws a case out of the gun's ejection port.
void EjectShell(const ShellTuning& tuning, Object& port);

} // namespace redoubt
