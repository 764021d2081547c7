#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Animated.h"
#include "platform/animation/CrossFader.h"
#include "platform/animation/StatePlay.h"

namespace redoubt {

/// Plays clips as a controller directs; code steers it through the controller's parameters.
/// An unknown parameter or layer throws std::logic_error.
class Animator final : public Animated {
public:
    explicit Animator(ControllerPtr controller);

    /// Lets the clips of layer 0 carry the object along.
    bool ApplyRootMotion = false;

    /// Back to the first state of every layer, with every parameter 0. The layer weights stay.
    void Restart();

    void SetFloat(std::string_view name, float value) { parameters_[IndexOf(name)] = value; }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    float GetFloat(std::string_view name) const { return parameters_[IndexOf(name)]; }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    void SetLayerWeight(int layer, float weight) { layers_.at(layer).Weight = weight; }
    /// During a cross-fade, the state that is fading in. The text lasts as long as the controller.
    std::string_view CurrentState(int layer = 0) const;

    void Advance(float dt) override;

private:
    struct Layer {
        float Weight = 1;
        /// Empty in a layer that follows another.
        CrossFader<StatePlay> Playing;
    };

    size_t IndexOf(std::string_view parameter) const;
    bool Holds(const Controller::Condition& condition) const;
    bool Applies(const Controller::Transition& transition, const StatePlay& play) const;
    void TakeTransition(size_t layer);
    /// Returns the root motion.
    Vec3 AdvanceLayer(size_t layer, float dt);
    void LayOver(size_t layer, Pose& pose);
    bool IsInMask(const Controller::Layer& layer, size_t node);

    ControllerPtr controller_;
    std::vector<float> parameters_;
    std::vector<Layer> layers_;
    Pose layerPose_;
    std::array<Pose, 2> scratch_;
};

/// Adds an Animator with the controller `content/controllers/NAME.json`.
Animator& AddAnimator(Object& object, const std::string& controller);

} // namespace redoubt
