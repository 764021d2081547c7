/*
 * Reads a controller from JSON and checks it on the way, turning names into indices and clip
 * pointers. The order matters, as a name is looked up among what has already been read: the clip
 * set and the parameters come before the layers, a layer's states before its transitions, and a
 * layer before those that follow it.
 */
#include "platform/animation/Controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/JsonField.h"
#include "platform/core/Parse.h"
#include "platform/core/Text.h"

namespace redoubt {
namespace {

using Test = Controller::Condition::Test;

constexpr float kDefaultFade = 0.2f;
/// "!=" stands before "=", which it contains.
constexpr std::pair<std::string_view, Test> kTests[] = {
    {"!=", Test::Unequal}, {"=", Test::Equal}, {"<", Test::Below}, {">", Test::Above}};

// `field` serves to report a failure, since `name` may be just a part of its text, as in a
// condition.
template <class Named>
size_t IndexOf(const std::vector<Named>& items, std::string_view name, const JsonField& field) {
    const auto found = std::ranges::find(items, name, &Named::Name);
    if (found == items.end()) field.Fail(fmt::format("\"{}\" is not defined", name));
    return found - items.begin();
}

template <class Named>
size_t IndexOf(const std::vector<Named>& items, const JsonField& name) {
    return IndexOf(items, name.As<std::string>(), name);
}

// Triggers are told apart from the rest. The other three types are checked and then treated alike,
// as conditions compare floats.
Controller::Parameter ReadParameter(const std::string& name, const JsonField& field) {
    const auto type = field.As<std::string>();
    if (type != "trigger" && type != "bool" && type != "int" && type != "float")
        field.Fail("expected \"trigger\", \"bool\", \"int\" or \"float\"");
    return {name, type == "trigger"};
}

// Points into the clip set, which the controller keeps alive through Clips.
const Clip* ReadClip(const Controller& controller, const JsonField& name) {
    return &controller.Clips->Clips[IndexOf(controller.Clips->Clips, name)];
}

void ReadGait(const Controller& controller, const JsonField& field, Controller::State& state) {
    field.AllowOnly({"gait", "x", "y", "pace"});
    for (const JsonField& name : field["gait"].Items()) {
        const Clip* clip = ReadClip(controller, name);
        // The first clip, for standing, is exempt: the state has no clips yet when it is read.
        if (!state.Clips.empty() && (!clip->Loops || clip->Move == Vec3(0))) name.Fail("this clip must loop and move");
        state.Clips.push_back(clip);
    }
    if (!state.IsGait()) field["gait"].Fail("expected the clips for standing, forward, back, left and right");
    state.X = IndexOf(controller.Parameters, field["x"]);
    state.Y = IndexOf(controller.Parameters, field["y"]);
    state.Pace = field.Get("pace", 1.0f);
}

// A state is a clip's name, a gait or an object with a clip. A bare name plays at speed 1, and a
// gait takes "pace" but no "speed".
Controller::State ReadState(const Controller& controller, const std::string& name, const JsonField& field) {
    Controller::State state{name};
    if (field.IsText()) {
        state.Clips = {ReadClip(controller, field)};
    } else if (field.Has("gait")) {
        ReadGait(controller, field, state);
    } else {
        field.AllowOnly({"clip", "speed"});
        state.Clips = {ReadClip(controller, field["clip"])};
        state.Speed = field.Get("speed", 1.0f);
    }
    return state;
}

// "speed>0.5" gives the parameter speed, Above and 0.5. Text without a sign is compared with 0:
// "armed" becomes Unequal 0 and "!armed" Equal 0.
Controller::Condition ReadCondition(const Controller& controller, std::string_view text, const JsonField& field) {
    for (const auto& [sign, test] : kTests) {
        const size_t at = text.find(sign);
        if (at == text.npos) continue;
        const std::optional<float> value = TryParseFloat(text.substr(at + sign.size()));
        if (!value) field.Fail(fmt::format("expected a number in \"{}\"", text));
        return {IndexOf(controller.Parameters, text.substr(0, at), field), test, *value};
    }
    const bool negated = text.starts_with('!');
    return {IndexOf(controller.Parameters, text.substr(negated ? 1 : 0), field), negated ? Test::Equal : Test::Unequal,
            0};
}

Controller::Transition ReadTransition(const Controller& controller, const Controller::Layer& layer,
                                      const JsonField& field) {
    field.AllowOnly({"from", "to", "when", "after", "fade"});
    Controller::Transition transition{.To = IndexOf(layer.States, field["to"]),
                                      .After = field.Get("after", 0.0f),
                                      .Fade = field.Get("fade", kDefaultFade)};
    if (field.Has("from"))
        for (const JsonField& name : field["from"].IsArray() ? field["from"].Items() : std::vector{field["from"]})
            transition.From.push_back(IndexOf(layer.States, name));
    // Spaces separate conditions, so one condition cannot contain any: "speed > 1" would be taken
    // for three. Empty pieces, as from a double space, are skipped.
    for (const std::string& text : Split(field.Get<std::string>("when", ""), ' '))
        if (!text.empty()) transition.When.push_back(ReadCondition(controller, text, field["when"]));
    return transition;
}

void ReadOwnStates(const Controller& controller, const JsonField& field, Controller::Layer& layer) {
    field.AllowOnly({"states", "transitions", "weight", "mask", "additive"});
    for (const auto& [name, state] : field["states"].Members())
        layer.States.push_back(ReadState(controller, name, state));
    if (layer.States.empty()) field["states"].Fail("expected at least one state");
    if (field.Has("transitions"))
        for (const JsonField& transition : field["transitions"].Items())
            layer.Transitions.push_back(ReadTransition(controller, layer, transition));
}

// Copies the followed layer's states, which gives a state the same index in both layers, and then
// swaps the clips. The layer gets no transitions of its own.
void ReadFollowedStates(const Controller& controller, const JsonField& field, Controller::Layer& layer) {
    field.AllowOnly({"follow", "prefix", "weight", "mask", "additive"});
    const int followed = field["follow"].As<int>();
    // Layers holds those read so far, so a layer can follow neither itself nor a later one. The
    // followed layer must have its own states because their clips are never null, and the loop
    // below reads the clips' names.
    if (followed < 0 || followed >= std::ssize(controller.Layers) || controller.Layers[followed].Follows)
        field["follow"].Fail("expected an earlier layer with states of its own");
    layer.Follows = followed;
    layer.States = controller.Layers[followed].States;
    const auto prefix = field["prefix"].As<std::string>();
    // With the prefix "rifle-", "walk" becomes "rifle-walk". A clip that is not found leaves a
    // null in its place, so a gait still counts five.
    for (Controller::State& state : layer.States)
        for (const Clip*& clip : state.Clips) clip = controller.Clips->Find(prefix + clip->Name);
}

Controller::Layer ReadLayer(const Controller& controller, const JsonField& field) {
    Controller::Layer layer{.Weight = field.Get("weight", 1.0f), .IsAdditive = field.Get("additive", false)};
    (field.Has("follow") ? ReadFollowedStates : ReadOwnStates)(controller, field, layer);
    if (field.Has("mask"))
        for (const JsonField& node : field["mask"].Items()) layer.Mask.push_back(node.As<std::string>());
    return layer;
}

} // namespace

ControllerPtr Controller::Read(const JsonField& file, ClipSetPtr clips) {
    file.AllowOnly({"clips", "parameters", "layers"});
    Controller controller{std::move(clips)};
    if (file.Has("parameters"))
        for (const auto& [name, type] : file["parameters"].Members())
            controller.Parameters.push_back(ReadParameter(name, type));
    for (const JsonField& layer : file["layers"].Items()) controller.Layers.push_back(ReadLayer(controller, layer));
    if (controller.Layers.empty()) file["layers"].Fail("expected at least one layer");
    // The clip pointers in the states survive this move, which hands over the shared pointer and
    // leaves the clips where they are.
    return std::make_shared<Controller>(std::move(controller));
}

} // namespace redoubt
