/*
 * Reads the guns of weapons.json into WeaponTuning values, in the order of their rows. Each gun
 * starts from the struct's defaults, then takes the fields of its class and last its own, so a row
 * needs to name only what differs. The small readers keep to this layering by leaving a value
 * alone when its key is absent, and they report bad values on the field itself.
 */
#include "battle/player/weapons/WeaponTuning.h"

#include "platform/core/JsonField.h"

namespace redoubt {
namespace {

template <class T>
void Read(const JsonField& row, std::string_view key, T& value) {
    // The present value is its own fallback, so an absent key keeps what the class or the default
    // gave.
    value = row.Get(key, value);
}

void ReadPositive(const JsonField& row, std::string_view key, float& value) {
    Read(row, key, value);
    // Written as a negation so that a NaN fails too.
    if (!(value > 0)) row[key].Fail("must be above 0");
}

/// The file gives metres and factors; the curve runs over squared shares of the last distance.
void ReadFalloff(const JsonField& points, WeaponTuning& gun) {
    std::vector<Curve::Key> keys;
    for (const JsonField& point : points.Items()) {
        const Vec2 key = point.As<Vec2>();
        // Equal distances fail as well, so no two keys share a place on the curve and the last
        // distance, by which all are divided, is above 0.
        if (key.x <= (keys.empty() ? 0 : keys.back().Time)) point.Fail("distances must rise from above 0");
        keys.push_back({key.x, key.y});
    }
    if (keys.empty()) points.Fail("needs a point");
    gun.range = keys.back().Time;
    // Points at 10 metres with factor 1 and at 50 with 0.5 give a range of 50 and keys at 0.04 and
    // 1. A hit at 30 metres is then read at 0.36, a third of the way between them, for a factor of
    // about 0.83. HitBot must square its share in the same way.
    for (Curve::Key& key : keys) key.Time = key.Time * key.Time / (gun.range * gun.range);
    gun.DamageCurve = Curve(std::move(keys), Curve::Shape::Linear);
}

void ReadMode(const JsonField& field, WeaponTuning& gun) {
    const std::string mode = field.As<std::string>();
    // Both flags are written each time, so a gun marked auto overrides a class marked burst.
    gun.semiAuto = mode == "semi";
    gun.burstFire = mode == "burst";
    if (!gun.semiAuto && !gun.burstFire && mode != "auto") field.Fail("must be auto, semi or burst");
}

// There is no word for having no scope: None remains only where neither the class nor the gun has
// the key, and a gun cannot drop its class's scope.
PlayerScopes::SCOPE ReadScope(const JsonField& field) {
    const std::string scope = field.As<std::string>();
    if (scope == "sniper") return PlayerScopes::SCOPE::Sniper;
    if (scope != "rifle") field.Fail("must be sniper or rifle");
    return PlayerScopes::SCOPE::Rifle;
}

void ReadKick(const JsonField& row, WeaponTuning& gun) {
    ReadPositive(row, "jolt", gun.CameraKickUnZoom);
    // Derived again for each row, so a gun that changes only its jolt gets the matching aimed
    // value.
    gun.CameraKickZoom = gun.CameraKickUnZoom / 2;
    Read(row, "climb", gun.Climb);
    Read(row, "spread", gun.CrossHairSpreadPerShot);
    ReadPositive(row, "rest", gun.CrossHairRest);
    if (!row.Has("kick")) return;
    const Vec2 kick = row["kick"].As<Vec2>();
    // The field holds metres and seconds. With 0.05 and 0.2 the gun starts 0.03 back, reaches the
    // full 0.05 after 0.03 seconds and is home again at 0.2.
    gun.KickCurve = Curve({{0, kick.x * 0.6f}, {kick.y * 0.15f, kick.x}, {kick.y, 0}}, Curve::Shape::Smooth);
}

/// Lays a class's or a gun's fields over what `gun` holds.
void ReadRow(const JsonField& row, WeaponTuning& gun) {
    // A misspelt key would otherwise pass unnoticed, as absent keys are allowed. A new field must
    // be listed here as well as read below.
    row.AllowOnly({"class",       "model", "shield",     "scope",      "mode",      "burst", "projectiles", "falloff",
                   "reload",      "ready", "pistol",     "zoom",       "aim",       "hip",   "hipAngles",   "sway",
                   "bob",         "jolt",  "climb",      "spread",     "rest",      "kick",  "flash",       "sound",
                   "reloadSound", "shell", "shellSound", "shellScale", "shellDelay"});
    Read(row, "model", gun.Model);
    Read(row, "shield", gun.HasShield);
    if (row.Has("scope")) gun.Scope = ReadScope(row["scope"]);
    if (row.Has("mode")) ReadMode(row["mode"], gun);
    Read(row, "burst", gun.burstShots);
    Read(row, "projectiles", gun.projectileCount);
    if (row.Has("falloff")) ReadFalloff(row["falloff"], gun);
    ReadPositive(row, "reload", gun.reloadTime);
    ReadPositive(row, "ready", gun.readyTime);
    Read(row, "pistol", gun.PistolSprintAnim);

    ReadPositive(row, "zoom", gun.zoomFOV);
    Read(row, "aim", gun.zoomSensitivity);
    Read(row, "hip", gun.Hip);
    Read(row, "hipAngles", gun.HipAngles);
    // The file has one sway for both states. Each row writes the two together, so either could
    // serve as the fallback.
    gun.swayAmountZoomed = gun.swayAmountUnzoomed = row.Get("sway", gun.swayAmountUnzoomed);
    gun.walkBobAmountY = gun.walkBobAmountX = row.Get("bob", gun.walkBobAmountX);
    ReadKick(row, gun);

    Read(row, "flash", gun.FlashSize);
    Read(row, "sound", gun.fireSnd.Name);
    Read(row, "reloadSound", gun.reloadSnd.Name);
    Read(row, "shell", gun.Shell.Model);
    Read(row, "shellSound", gun.Shell.Sound.Name);
    Read(row, "shellScale", gun.Shell.shellScale);
    Read(row, "shellDelay", gun.Shell.shellEjectDelay);
}

} // namespace

std::vector<WeaponTuning> LoadWeaponTunings() {
    const JsonField file = JsonField::Load(ContentPath("weapons.json"));
    std::vector<WeaponTuning> guns;
    for (const JsonField& row : file["guns"].Items()) {
        WeaponTuning& gun = guns.emplace_back();
        // The class must come first, since the later row wins. If the class sets reload to 2 and
        // the gun sets it to 2.5, the gun gets 2.5 and keeps the class's other fields.
        ReadRow(file["classes"][row["class"].As<std::string>()], gun);
        ReadRow(row, gun);
    }
    return guns;
}

} // namespace redoubt
