/*
 * Reads the defenders' and strikers' models and guns from the JSON table when the system is made.
 * Each entry becomes one BotKind, in the order of the file, and that order matters because other
 * code finds a kind by its index.
 */
#include "battle/bots/BotKinds.h"

#include "foundation/record/ClientItems.h"
#include "platform/core/JsonField.h"

namespace redoubt {
namespace {

/// Closer than this share of the squared range, a shot does its whole damage.
constexpr float kPointBlank = 0.1f;

BotKind ReadKind(const JsonField& field) {
    field.AllowOnly({"name", "model", "gun", "sound", "reloadSound", "laser", "burst", "magazine", "rate", "reload",
                     "range", "falloff", "spread", "kick"});
    const auto sound = field["sound"].As<std::string>();
    const auto burst = field["burst"].As<Vec2>();
    // A burst of [3, 5] is stored as 3 and 6, the upper bound being one past the largest. The
    // damage curve runs over the squared share of the range: 0.1 is reached at about 0.32 of the
    // distance, so a gun with a range of 100 m keeps its full damage to about 32 m and drops to
    // falloff at 100 m.
    const BotWeapon::BotWeaponObject gun{
        .Name = field["name"].As<std::string>(),
        .Model = field["gun"].As<std::string>(),
        .FireSound = {"shot_" + sound},
        .ReloadSound = {"reload_" + field.Get("reloadSound", sound)},
        .HasLaser = field.Get("laser", false),
        .BurstBulletsMin = RoundToInt(burst.x),
        .BurstBulletsMax = RoundToInt(burst.y) + 1,
        .Magazine = field["magazine"].As<int>(),
        .RateOfFire = field["rate"].As<float>(),
        .ReloadDuration = field["reload"].As<float>(),
        .Range = field["range"].As<float>(),
        .DamageCurve = {{kPointBlank, 1}, {1, field["falloff"].As<float>()}},
        .KickAmount = -field["kick"].As<float>(),
        .Accuracy = field["spread"].As<float>(),
    };
    // The minimum burst is tested after rounding, so 0.4 fails as 0.
    if (gun.BurstBulletsMin < 1 || gun.Magazine < 1 || gun.Range <= 0)
        field.Fail("burst, magazine and range must be above 0");
    return {field["model"].As<std::string>(), gun};
}

std::vector<BotKind> ReadKinds(const JsonField& list) {
    std::vector<BotKind> kinds;
    for (const JsonField& item : list.Items()) kinds.push_back(ReadKind(item));
    return kinds;
}

} // namespace

BotKinds::BotKinds(World&) {
    const JsonField file = JsonField::Load(ContentPath("bots.json"));
    Defenders = ReadKinds(file["defenders"]);
    Strikers = ReadKinds(file["strikers"]);
    // Defenders are looked up by tower id less one, so a missing entry would leave the last kind
    // without a figure.
    if (std::ssize(Defenders) != static_cast<int>(ClientTowerID::Minigun))
        file["defenders"].Fail("expected one for each kind of tower");
}

} // namespace redoubt
