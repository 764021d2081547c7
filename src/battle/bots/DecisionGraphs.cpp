/*
 * Lays down, as two tables, in which order defenders and strikers go through their steps. A state
 * runs its Enter steps once and its EachFrame steps while it lasts, and the events those steps
 * send choose the next state from its On list. Waits are fixed or read from a named value, such as
 * the ShootInterval that a striker's steps set. Names of states and events are plain strings, so
 * one changed here must also be changed where it is sent or compared.
 */
#include "battle/bots/DecisionGraphs.h"

#include "battle/bots/BotDefenderTerrorist.h"
#include "battle/bots/BotStriker.h"

namespace redoubt {
namespace {

// Leads on when a state has run its course and no other event has led out of it. Standing By and
// Walking list no exit for it, so they last until a named event comes.
constexpr std::string_view kDone = GraphState::kDone;

} // namespace

// clang-format off
std::span<const GraphState> DefenderGraph() {
    using Bot = BotDefenderTerrorist;
    using namespace defender_state;
    // Shooting leads back to itself, one entry for each shot, until an event ends or interrupts
    // the burst. HoldFire sends him from Selecting straight to Standing By, but from Shooting
    // through Lowering, so that he gets down first.
    static const GraphState kStates[] = {
        {.Name = "Standing By", .EachFrame = {Do<&Bot::AI_CheckingOrders>},
         .On = {{"OpenFire", "Selecting"}}},
        {.Name = "Selecting", .Enter = {Do<&Bot::AI_CheckingOrders>, Do<&Bot::AI_SelectingEnemy>}, .Wait = 0.15f,
         .On = {{"EngagingEnemy", "Rising"}, {"HoldFire", "Standing By"}, {kDone, "Selecting"}}},
        // The player's warning: he stands and turns well before his first shot.
        {.Name = "Rising", .EachFrame = {Do<&Bot::AI_TakingAim>}, .WaitFor = "UnhideDuration",
         .On = {{kDone, kShooting}}},
        {.Name = kShooting, .Enter = {Do<&Bot::AI_CheckingOrders>, Do<&Bot::AI_Shooting>}, .WaitFor = "RateOfFire",
         .On = {{kDone, kShooting}, {"RestAbit", kShootingRest}, {"FinishedShooting", "Lowering"},
                {"HoldFire", "Lowering"}}},
        {.Name = kShootingRest, .WaitFor = "RateOfFire", .Wait = 0.5f,
         .On = {{kDone, kShooting}}},
        {.Name = "Lowering", .Wait = 0.4f,
         .On = {{kDone, "Ducking"}}},
        {.Name = "Ducking", .Enter = {Do<&Bot::AI_FinishedShooting>},
         .On = {{"FinishedShooting", kTakingCover}}},
        {.Name = kTakingCover, .WaitFor = "HideDuration",
         .On = {{kDone, "Checking Gun"}, {"SelectEnemy", "Selecting"}}},
        {.Name = "Checking Gun", .Enter = {Do<&Bot::AI_TakingCover>},
         .On = {{"SelectEnemy", "In Cover"}, {"OutOfAmmo", "Reloading"}}},
        {.Name = "In Cover", .WaitFor = "IncoverDuration",
         .On = {{kDone, "Selecting"}, {"SelectEnemy", "Selecting"}}},
        {.Name = "Reloading", .WaitFor = "ReloadDuration",
         .On = {{kDone, "Reloaded"}}},
        {.Name = "Reloaded", .Enter = {Do<&Bot::AI_ReloadFinished>},
         .On = {{"FinishedReloading", "In Cover"}}},
    };
    // The span owns nothing. The array is static so that it outlives the call, and bots can share
    // it because it holds no state of any one bot.
    return kStates;
}

// An enemy in front is fought by way of Aiming and Shooting and then back to Deciding. One behind
// adds Unhiding before the shots, and Lowering and Hiding after them. Following Order leaves out
// AI_KeepUp, which Walking has, so a striker on its way to an ordered cover does not change its
// mind when the player moves off. Orders are looked for in Deciding, Walking, Following Order,
// Holding and In Cover; one that comes during a burst or a reload waits until the graph is back at
// Deciding.
std::span<const GraphState> StrikerGraph() {
    using Bot = BotStriker;
    static const GraphState kStates[] = {
        {.Name = "Deciding", .Enter = {Do<&Bot::AI_HeedOrder>, Do<&Bot::AI_SelectEnemyAndCover>},
         .On = {{"Ordered", "Following Order"}, {"FallBack", "Walking"}, {kDone, "In Cover"}}},
        {.Name = "Walking", .EachFrame = {Do<&Bot::AI_HeedOrder>, Do<&Bot::AI_KeepUp>, Do<&Bot::AI_GoingToCover>},
         .On = {{"Ordered", "Following Order"}, {"ReachedCover", "Arriving"}}},
        {.Name = "Arriving", .Enter = {Do<&Bot::AI_FirstCover>, Do<&Bot::AI_FixPosAndRot>}, .Wait = 0.3f,
         .On = {{kDone, "Deciding"}}},
        {.Name = "Following Order", .EachFrame = {Do<&Bot::AI_HeedOrder>, Do<&Bot::AI_GoingToCover>},
         .On = {{"ReachedCover", "Holding"}}},
        // It stays a while where it was sent, or its own next decision would look like disobedience.
        {.Name = "Holding", .Enter = {Do<&Bot::AI_FirstCover>, Do<&Bot::AI_FixPosAndRot>},
         .EachFrame = {Do<&Bot::AI_HeedOrder>}, .Wait = 2.5f,
         .On = {{"Ordered", "Following Order"}, {kDone, "Deciding"}}},
        {.Name = "In Cover", .Enter = {Do<&Bot::AI_FixPosAndRot>, Do<&Bot::AI_MainCoverInstant>},
         .EachFrame = {Do<&Bot::AI_HeedOrder>}, .WaitFor = "ShootInterval",
         .On = {{"Ordered", "Following Order"}, {"OutOfAmmo", "Reloading"}, {kDone, "Engaging"}}},
        {.Name = "Engaging", .Enter = {Do<&Bot::AI_Engage>},
         .On = {{"EngageFrontEnemy", "Aiming"}, {"EngageBackEnemy", "Unhiding"}, {kDone, "Deciding"}}},
        {.Name = "Aiming", .Wait = 0.35f,
         .On = {{kDone, "Shooting"}}},
        {.Name = "Unhiding", .Enter = {Do<&Bot::AI_FixRotationForShooting>}, .WaitFor = "UnhideDuration", .Wait = 0.1f,
         .On = {{kDone, "Shooting"}}},
        {.Name = "Shooting", .Enter = {Do<&Bot::AI_Shooting>}, .WaitFor = "RateOfFire",
         .On = {{kDone, "Shooting"}, {"FinishedFrontShooting", "Deciding"}, {"FinishedBackShooting", "Lowering"}}},
        {.Name = "Lowering", .Wait = 0.25f,
         .On = {{kDone, "Hiding"}}},
        {.Name = "Hiding", .Enter = {Do<&Bot::AI_Hide>, Do<&Bot::AI_FixRotationForHiding>}, .WaitFor = "HideDuration",
         .On = {{kDone, "Deciding"}}},
        {.Name = "Reloading", .WaitFor = "ReloadDuration",
         .On = {{kDone, "Reloaded"}}},
        {.Name = "Reloaded", .Enter = {Do<&Bot::AI_Reloading>},
         .On = {{"FinishedReloading", "Deciding"}}},
    };
    return kStates;
}
// clang-format on

} // namespace redoubt
