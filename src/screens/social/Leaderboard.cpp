/*
 * Turns a server reply into rows of GUITopPlayer. AwaitReply prepares the panel before a request
 * and Fill takes the reply, which ReadStandings parses completely before a row is touched. Rows
 * are created on demand by Row, then kept and reused by later replies. Build must come first,
 * since the other methods use its widgets.
 */
#include "screens/social/Leaderboard.h"

#include "foundation/GameDic.h"
#include "game/PacketManager.h"
#include "platform/core/JsonField.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

constexpr float ItemDistant = GUITopPlayer::kHeight + 6;

struct Standings {
    struct Player {
        std::string Name;
        int Score, Xp, League;
    };
    int MyRank = 0;
    std::vector<Player> Players;
};

// The first item carries the player's own rank and the players follow in order of place, so item 1
// is place 1. The function-level try turns a FileError from any field into no result, so one bad
// entry discards the whole reply.
std::optional<Standings> ReadStandings(const std::string& body) try {
    const auto items = JsonField::Parse(body, "leaderboard").Items();
    if (items.empty()) return std::nullopt;
    Standings standings{items.front()["myRank"].As<int>()};
    for (std::size_t i = 1; i < items.size() && i <= PacketManager::MaxLeaderBoardUsers; ++i) {
        const JsonField& item = items[i];
        standings.Players.push_back(
            {item["name"].As<std::string>(), item["score"].As<int>(), item["xp"].As<int>(), item["league"].As<int>()});
    }
    return standings;
} catch (const FileError&) {
    return std::nullopt;
}

} // namespace

void Leaderboard::Build(Widget& panel, std::string scoreIcon) {
    scoreIcon_ = std::move(scoreIcon);
    list_ = kit::List(panel, "List", Anchors::Fill(theme::kGap));
    waiting_ = GUIWaiting::Build(panel, "Waiting", Anchors::At(spot::kCenter, {64, 64}));
    SetShown(*waiting_, false);
    lblEmpty = kit::Paragraph(panel, "lblEmpty", Anchors::Fill(48), {Type::Body, Align::Center, Tone::Quiet});
}

void Leaderboard::AwaitReply() {
    ScrollToTop();
    lblEmpty->Text.clear();
    SetShown(*waiting_, rows_.empty());
}

std::optional<int> Leaderboard::Fill(const std::optional<std::string>& body) {
    SetShown(*waiting_, false);
    const auto standings = body ? ReadStandings(*body) : std::nullopt;
    if (!standings) {
        // With rows from an earlier reply, the old list stays and no error is shown.
        if (rows_.empty()) lblEmpty->Text = GameDic::st("The list could not be loaded. Try again later.");
        return std::nullopt;
    }

    const auto& players = standings->Players;
    for (std::size_t i = 0; i < players.size(); ++i) {
        // Index 3 is place 4. A rank of 0 or less matches no row, so nothing is highlighted.
        const bool isPlayer = static_cast<int>(i) + 1 == standings->MyRank;
        Row(i).Fill(players[i].Name, players[i].Score, players[i].Xp, players[i].League, isPlayer);
    }
    // Surplus rows are hidden and kept: after 30 players, a reply with 20 hides the last ten.
    for (std::size_t i = 0; i < rows_.size(); ++i) SetShown(*rows_[i], i < players.size());
    lblEmpty->Text = players.empty() ? GameDic::st("Nobody has scored yet. Win a raid and be the first.") : "";
    return standings->MyRank;
}

GUITopPlayer& Leaderboard::Row(std::size_t index) {
    // Creates the rows up to the index in order, so the vector's size is the next row's position.
    // With a distance of 62, the third row starts at 124 and is numbered 3.
    while (rows_.size() <= index) {
        const int place = static_cast<int>(rows_.size());
        const Anchors edges = Anchors::TopBand(GUITopPlayer::kHeight, ItemDistant * static_cast<float>(place));
        rows_.emplace_back(GUITopPlayer::Build(*list_, edges, place + 1, scoreIcon_));
    }
    return *rows_[index];
}

} // namespace redoubt
