#pragma once

#include <optional>
#include <string>

#include "foundation/record/ClientItems.h"
#include "ui/kit/Theme.h"

namespace redoubt {

enum class GearKind { Weapon, Equipment };

/// "Weapon" or "Equipment", as data strings spell it.
const char* NameOf(GearKind kind);
std::optional<GearKind> GearKindNamed(std::string_view name);

/// One weapon or piece of equipment: its row of the database and the player's record of it, read alike for both kinds.
struct Gear {
    /// A weapon with this many rounds never runs out.
    static constexpr int kUnlimitedAmmo = 1'000'000;

    /// How many there are in both the table and the record.
    static int Count(GearKind kind);
    /// What the player carries in slot 1 or 2.
    static std::optional<Gear> InSlot(GearKind kind, int slot);
    /// Its picture, or that of an empty slot.
    static std::string PictureOfSlot(GearKind kind, int slot);
    static std::string Picture(GearKind kind, int spriteNo);

    GearKind Kind = GearKind::Weapon;
    int Id = 0;

    const std::string& Name() const;
    int SpriteNo() const;
    std::string Picture() const { return Picture(Kind, SpriteNo()); }
    int UnlockLevel() const;
    Currency PaidIn() const;
    int PackSize() const;
    int PackCost() const;

    /// With its condition brought up to date. Throws std::out_of_range for an id that the record lacks.
    const ClientWeapon& Record() const;
    bool IsEquipped() const;
    bool IsAtTopLevel() const;
    /// The player level, price and seconds of its next level. The top level is its own next.
    int NextUnlockLevel() const;
    int NextCost() const;
    int NextDuration() const;
    /// Ready, below its top level, and within the player's means.
    bool CanPayForNextLevel() const;

    // These charge without asking whether the player can pay.
    void Upgrade() const;
    void BuyPacks(int packs) const;
    void Equip(int slot) const;
};

} // namespace redoubt
