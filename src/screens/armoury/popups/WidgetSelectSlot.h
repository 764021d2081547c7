#pragma once

#include <array>

#include "screens/armoury/Gear.h"
#include "ui/kit/Kit.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// Asks which of two slots the showcase's current gear goes into. Its data is "Weapon" or "Equipment".
class WidgetSelectSlot : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;

private:
    void Choose(int slot);

    GearKind kind_ = GearKind::Weapon;
    std::array<Ref<Sprite>, 2> pictures_;
    std::array<Ref<Label>, 2> names_;
};

} // namespace redoubt
