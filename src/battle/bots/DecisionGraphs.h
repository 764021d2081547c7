#pragma once

#include <span>

#include "platform/animation/StateMachine.h"

namespace redoubt {

/// The states of a defender that code asks about.
namespace defender_state {
inline constexpr std::string_view kShooting = "Shooting", kShootingRest = "Shooting Rest",
                                  kTakingCover = "Taking Cover";
}

/// Its subject is a BotDefenderTerrorist.
std::span<const GraphState> DefenderGraph();
/// Its subject is a BotStriker.
std::span<const GraphState> StrikerGraph();

} // namespace redoubt
