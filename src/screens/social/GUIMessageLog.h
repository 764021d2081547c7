#pragma once

#include <array>

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/elements/GUIStars.h"

namespace redoubt {

struct ClientLog;

/// One raid on the player's base, as a row of the defence log.
class GUIMessageLog : public Component {
public:
    static constexpr float kHeight = 96;

    /// `messageId` is the log's slot, counted from 1.
    static GUIMessageLog& Build(Widget& list, Anchors edges, int messageId);

    /// Hides the row if its slot is empty.
    void Fill();
    void UpdateTimeOnly();
    void UpdateRevenge();

    void btnRevenge_Clicked();

private:
    struct Bot {
        Ref<Sprite> Icon, Rank;
    };

    const ClientLog& Entry() const;

    int MessageID = 1;
    Ref<Label> lblOppName, lblOppLevel, lblTrophy, lblMoneyChange, lblLogMessage, lblTime;
    Ref<Sprite> icnOppRank, stripe_;
    Ref<GUIStars> Stars;
    /// Hidden, since a revenge starts no raid.
    Ref<Button> btnRevenge;
    std::array<Bot, 3> bots_;
};

} // namespace redoubt
