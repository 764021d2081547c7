#pragma once

#include <array>

#include "foundation/record/GameClient.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Widget.h"

namespace redoubt {

class GUIOppBaseTower;
class TextureView;

/// The base around the player, turned so that ahead is up. What lies beyond its rim is shown on the rim.
class Minimap : public Component {
public:
    /// `edges` must be square.
    static Minimap& Build(Widget& parent, Anchors edges);

    void SetPicture(TexturePtr regionPicture);

private:
    void LateUpdate() override;
    void Place(GUIOppBaseTower& icon, const Component* subject, float turn) const;

    Ref<TextureView> BaseMap;
    std::array<Ref<GUIOppBaseTower>, GameClient::kTowerSlots> EnemyIcons;
    std::array<Ref<GUIOppBaseTower>, 3> BotIcons;
    /// The bomb case, then the safe.
    std::array<Ref<GUIOppBaseTower>, 2> objectiveIcons_;
};

} // namespace redoubt
