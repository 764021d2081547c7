#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Clip.h"

namespace redoubt {

class JsonField;

/// The clips of one kind of model, as docs/animation.md describes them.
struct ClipSet {
    struct Node {
        std::string Name;
        /// The channels that some clip mentions, by Channel.
        std::bitset<4> Animated;

        bool Has(Channel channel) const { return Animated[static_cast<size_t>(channel)]; }
    };

    /// A limb that reaches for a target.
    struct Chain {
        /// Indices into `Nodes`, from the shoulder to the hand.
        std::array<size_t, 3> Joints{};
        std::string Target;
        Vec3 Pole{0};
    };

    /// Includes are read from `content/animations/`. Throws FileError.
    static std::shared_ptr<const ClipSet> Read(const JsonField& file);
    /// Reads `content/animations/NAME.json`.
    static std::shared_ptr<const ClipSet> Load(std::string_view name);

    /// Null when there is none.
    const Clip* Find(std::string_view name) const;
    /// Throws std::invalid_argument when there is none.
    const Clip& Named(std::string_view name) const;

    std::vector<Node> Nodes;
    std::vector<Chain> Chains;
    std::vector<Clip> Clips;
};

using ClipSetPtr = std::shared_ptr<const ClipSet>;

} // namespace redoubt
