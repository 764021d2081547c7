#pragma once

#include "foundation/ChallengeManager.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace redoubt {

class AudioSource;
class Collider;

/// A floating pickup, which the player collects by shooting it.
class BonusItem : public Component {
public:
    /// `kind` is one of the four that are gathered. It starts switched off.
    static BonusItem& Build(Object& parent, redoubt::BonusID kind);

    /// Floats it chest high above that point.
    void PlaceOver(Vec3 ground);
    bool IsCollected() const { return _IsCollected; }
    /// True grants the bonus, once; false makes it fresh again.
    void SetIsCollected(bool collected);
    void Reset() { SetIsCollected(false); }
    void Disable();

    redoubt::BonusID BonusID = redoubt::BonusID::BonusGoldGathered;

private:
    void Update() override;
    void Grant() const;

    Ref<Object> Effect, model_;
    Ref<Collider> MyCollider;
    Ref<AudioSource> sound_;
    float Scale = 1;
    bool _IsCollected = false;
};

} // namespace redoubt
