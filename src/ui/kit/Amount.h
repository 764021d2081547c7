#pragma once

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/kit/Theme.h"

namespace redoubt {

/// A short text with an icon that stays just before it, however the text is aligned.
class Amount : public Widget {
public:
    Ref<Sprite> Icon;
    Ref<Label> Value;
    Color EnoughColor = theme::ColorOf(Tone::Text);
    Color NotEnoughColor = theme::ColorOf(Tone::Enemy);

    /// With thousands separators.
    void Set(int amount);
    /// Shows a price with its currency, in the colour that says whether the player can pay it.
    void SetPrice(Currency currency, int price);

protected:
    void Refresh() override;
};

} // namespace redoubt
