#pragma once

#include <optional>
#include <vector>

#include "platform/widgets/ScrollView.h"
#include "screens/social/GUITopPlayer.h"
#include "ui/elements/GUIWaiting.h"

namespace redoubt {

/// The list of one of the server's boards, with a spinner until it has arrived.
class Leaderboard {
public:
    void Build(Widget& panel, std::string scoreIcon);

    void ScrollToTop() { list_->ResetPosition(); }
    /// Back to the top, and waiting unless there is something to show already.
    void AwaitReply();
    /// Gives the player's rank, 0 or less for none. A missing or malformed reply gives nothing and changes no row.
    std::optional<int> Fill(const std::optional<std::string>& body);

private:
    GUITopPlayer& Row(std::size_t index);

    Ref<ScrollView> list_;
    Ref<GUIWaiting> waiting_;
    Ref<Label> lblEmpty;
    std::string scoreIcon_;
    /// Made as they are needed.
    std::vector<Ref<GUITopPlayer>> rows_;
};

} // namespace redoubt
