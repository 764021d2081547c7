/*
 * Runs a controller's layers. For each layer that follows no other, Advance takes at most one
 * transition, moves the playing states on and gathers their root motion; then each layer with
 * weight is laid over the pose of those before it. Parameters are all floats, and both code and
 * spent triggers write to them. The layers here run parallel to the controller's.
 */
#include "platform/animation/Animator.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/animation/Animations.h"
#include "platform/scene/World.h"

namespace redoubt {

Animator::Animator(ControllerPtr controller) : Animated(controller->Clips), controller_(std::move(controller)) {
    for (const Controller::Layer& layer : controller_->Layers) layers_.push_back({layer.Weight});
    Restart();
}

void Animator::Restart() {
    parameters_.assign(controller_->Parameters.size(), 0);
    for (size_t i = 0; i < layers_.size(); ++i)
        if (!controller_->Layers[i].Follows) layers_[i].Playing.FadeIn(StatePlay(0), 0);
}

size_t Animator::IndexOf(std::string_view parameter) const {
    const auto& known = controller_->Parameters;
    const auto found = std::ranges::find(known, parameter, &Controller::Parameter::Name);
    if (found == known.end())
        throw std::invalid_argument(fmt::format("There is no animator parameter \"{}\"", parameter));
    return found - known.begin();
}

std::string_view Animator::CurrentState(int layer) const {
    const Controller::Layer& table = controller_->Layers.at(layer);
    // A follower has no fader of its own: the state index comes from the layer it follows, the
    // name from its own table.
    return table.States[layers_[table.Follows.value_or(layer)].Playing.Newest().StateIndex()].Name;
}

bool Animator::Holds(const Controller::Condition& condition) const {
    using Test = Controller::Condition::Test;
    const float value = parameters_[condition.Parameter];
    switch (condition.How) {
    case Test::Equal: return value == condition.Value;
    case Test::Unequal: return value != condition.Value;
    case Test::Below: return value < condition.Value;
    case Test::Above: return value > condition.Value;
    }
    return false;
}

bool Animator::Applies(const Controller::Transition& transition, const StatePlay& play) const {
    // An empty From means any state but the target. Without that exception a transition whose
    // conditions stay true would restart its target every frame.
    const bool leavesFromHere = transition.From.empty() ? transition.To != play.StateIndex()
                                                        : std::ranges::count(transition.From, play.StateIndex()) > 0;
    // With no conditions all_of is true, so such a transition waits only for the play count.
    return leavesFromHere && play.Plays() >= transition.After &&
           std::ranges::all_of(transition.When, [&](const auto& condition) { return Holds(condition); });
}

void Animator::TakeTransition(size_t layer) {
    CrossFader<StatePlay>& playing = layers_[layer].Playing;
    // The order in the controller is the priority: the first transition that applies is taken and
    // the rest wait.
    for (const Controller::Transition& transition : controller_->Layers[layer].Transitions) {
        if (!Applies(transition, playing.Newest())) continue;
        // Triggers are used up only by the transition taken, so one that is blocked for another
        // reason keeps its trigger for later.
        for (const Controller::Condition& condition : transition.When)
            if (controller_->Parameters[condition.Parameter].IsTrigger) parameters_[condition.Parameter] = 0;
        playing.FadeIn(StatePlay(transition.To), transition.Fade);
        return;
    }
}

Vec3 Animator::AdvanceLayer(size_t layer, float dt) {
    // Taken before the time moves on, so a new state already advances in this frame.
    TakeTransition(layer);
    CrossFader<StatePlay>& playing = layers_[layer].Playing;
    playing.Advance(dt);
    Vec3 move(0);
    for (auto& entry : playing.Entries()) {
        const Controller::State& state = controller_->Layers[layer].States[entry.What.StateIndex()];
        // Each entry covers the ones before it by its eased amount: a move of 2 covered by a move
        // of 4 at one half gives 3.
        move = Lerp(move, entry.What.Advance(state, parameters_, dt), Ease(entry.Amount));
    }
    return move;
}

bool Animator::IsInMask(const Controller::Layer& layer, size_t node) {
    if (layer.Mask.empty()) return true;
    // A name in the mask covers the node of that name and all below it, so the search climbs from
    // the node and stops short of the owner.
    for (const Object* object = GetRig().NodeObject(node); object && object != &Owner(); object = object->Parent())
        if (std::ranges::count(layer.Mask, object->Name()) > 0) return true;
    return false;
}

void Animator::LayOver(size_t layer, Pose& pose) {
    const Controller::Layer& table = controller_->Layers[layer];
    // Starting from the pose beneath lets whatever the clips leave alone show through. An additive
    // layer starts at rest instead, so that it holds only the difference to add.
    layerPose_ = pose;
    if (table.IsAdditive) std::ranges::fill(layerPose_, NodePose{});
    layers_[table.Follows.value_or(layer)].Playing.Mix(layerPose_, [&](const StatePlay& play, Pose& single) {
        play.LayOver(table.States[play.StateIndex()], single, scratch_);
    });
    const float weight = layers_[layer].Weight;
    // A full layer without a mask replaces the whole pose, so swapping the buffers spares the loop
    // over the nodes.
    if (weight >= 1 && !table.IsAdditive && table.Mask.empty()) return pose.swap(layerPose_);
    for (size_t node = 0; node < pose.size(); ++node) {
        if (!IsInMask(table, node)) continue;
        const NodePose goal = table.IsAdditive ? Added(pose[node], layerPose_[node]) : layerPose_[node];
        pose[node] = weight >= 1 ? goal : Lerp(pose[node], goal, weight);
    }
}

void Animator::Advance(float dt) {
    Pose& pose = FreshPose();
    for (size_t layer = 0; layer < layers_.size(); ++layer) {
        // A layer of weight 0 still advances and takes transitions; it is just not laid over the
        // pose.
        const Vec3 move = controller_->Layers[layer].Follows ? Vec3(0) : AdvanceLayer(layer, dt);
        // The motion is in the object's own space, so it is turned into a world position before
        // the object moves.
        if (layer == 0 && ApplyRootMotion && move != Vec3(0)) Owner().SetPosition(Owner().PointToWorld(move));
        if (layers_[layer].Weight > 0) LayOver(layer, pose);
    }
    GetRig().Apply(pose);
}

Animator& AddAnimator(Object& object, const std::string& controller) {
    return object.Add<Animator>(object.GetWorld().Get<Animations>().GetController(controller));
}

} // namespace redoubt
