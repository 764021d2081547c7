#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/ClipSet.h"

namespace redoubt {

/// Which clips an Animator plays and when, as docs/animation.md describes it. Every size_t is an index into its tables.
struct Controller {
    struct Parameter {
        std::string Name;
        bool IsTrigger = false;
    };

    /// The places of a gait's clips in a state.
    enum GaitClip { kStanding, kForwards, kBackwards, kLeftwards, kRightwards, kGaitClips };

    struct State {
        std::string Name;
        /// One, or a gait's five. In a layer that follows another, null where it has no clip of its own.
        std::vector<const Clip*> Clips;
        float Speed = 1;
        /// A gait's parameters, and the metres a second that 1 of them stands for.
        size_t X = 0, Y = 0;
        float Pace = 1;

        bool IsGait() const { return Clips.size() == kGaitClips; }
    };

    struct Condition {
        enum class Test { Equal, Unequal, Below, Above };

        size_t Parameter = 0;
        Test How = Test::Equal;
        float Value = 0;
    };

    struct Transition {
        /// Empty for every state but `To`.
        std::vector<size_t> From;
        size_t To = 0;
        std::vector<Condition> When;
        /// Plays of the state that must have passed.
        float After = 0;
        float Fade = 0;
    };

    struct Layer {
        std::vector<State> States;
        std::vector<Transition> Transitions;
        std::optional<size_t> Follows;
        /// Empty for all nodes.
        std::vector<std::string> Mask;
        float Weight = 1;
        bool IsAdditive = false;
    };

    /// Throws FileError.
    static std::shared_ptr<const Controller> Read(const JsonField& file, ClipSetPtr clips);

    ClipSetPtr Clips;
    std::vector<Parameter> Parameters;
    /// At least one.
    std::vector<Layer> Layers;
};

using ControllerPtr = std::shared_ptr<const Controller>;

} // namespace redoubt
