#include "playtest/Monkey.h"

#include <fmt/format.h>

#include <array>

#include "game/GameManager.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Widgets.h"
#include "playtest/PlayedGame.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

constexpr std::array kWords{"Ada",
                            "none",
                            "#;:,\"'",
                            "پایگاه شمالی",
                            "\b\b\b\b\b\b",
                            "\n",
                            "aaaaaaa-123456789",
                            "{0}%x%",
                            "    ",
                            "😀",
                            "a very long text that no field was made for, and then some more of it"};

class Monkey {
public:
    Monkey(PlayedGame& game, std::uint64_t seed) : game_(game), random_(seed) {}

    void Act() {
        const int roll = random_.Range(0, 1000);
        if (roll < 560)
            TapAControl();
        else if (roll < 700)
            game_.Tap(AnyPoint());
        else if (roll < 800)
            Drag();
        else if (roll < 860)
            UseTwoFingers();
        else if (roll < 940)
            game_.Back();
        else if (roll < 992)
            game_.Type(random_.Pick(kWords));
        else
            game_.SkipTime(random_.Range(1, 6 * 3600));
        // Mostly it does not wait for a screen to settle.
        game_.Wait(random_.Chance(0.6f) ? random_.Range(0.0f, 0.15f) : random_.Range(0.3f, 0.9f));
    }

private:
    Vec2 AnyPoint() { return {random_.Value(), random_.Value()}; }
    Vec2 Pixels() const { return game_.GetWorld().Get<Screen>().Size(); }

    /// The middle of something that can be pressed, or else any point.
    Vec2 AnyControl() {
        auto& widgets = game_.GetWorld().Get<Widgets>();
        std::vector<Widget*> controls = widgets.VisibleWidgets();
        std::erase_if(controls, [&](const Widget* widget) {
            return widget->MinTouchSize == 0 || widgets.WidgetAt(widget->PixelRect().Centre()) != widget;
        });
        return controls.empty() ? AnyPoint() : random_.Pick(controls)->PixelRect().Centre() / Pixels();
    }

    void TapAControl() { game_.Tap(AnyControl()); }

    void Drag() {
        const Vec2 from = random_.Chance(0.3f) ? AnyControl() : AnyPoint();
        game_.Drag(from, AnyPoint());
    }

    /// Both go down and come up in the same frames, on two controls or in a pinch.
    void UseTwoFingers() {
        auto& input = game_.GetWorld().Get<Input>();
        const bool pinches = random_.Chance(0.4f);
        for (const int finger : {0, 1})
            input.Inject(input_event::FingerDown{finger, (pinches ? AnyPoint() : AnyControl()) * Pixels()});
        game_.Wait(0.05f);
        for (int move = 0; pinches && move < 8; ++move, game_.Step())
            input.Inject(input_event::FingerMove{move % 2, AnyPoint() * Pixels()});
        for (const int finger : {0, 1}) input.Inject(input_event::FingerUp{finger});
        game_.Wait(0.05f);
    }

    PlayedGame& game_;
    Random random_;
};

void CheckBalances() {
    const GameClient& client = GameManager::Client;
    if (client.money < 0 || client.gold < 0 || client.trophy < 0)
        throw PlayError(fmt::format("a balance is negative: {} money, {} gold, {} trophies", client.money, client.gold,
                                    client.trophy));
}

bool TapIfReachable(PlayedGame& game, std::string_view name) {
    for (const Widget* widget : game.FindWidgets(name)) {
        const auto pixel = game.GetWorld().Get<Widgets>().TouchPoint(*widget);
        if (!pixel || !widget->IsInteractable()) continue;
        game.Tap(*pixel / Vec2(game.GetWorld().Get<Screen>().Size()));
        return true;
    }
    return false;
}

} // namespace

void PlayLikeAMonkey(PlayedGame& game, float seconds, std::uint64_t seed) {
    Monkey monkey(game, seed);
    for (double left = seconds; left > 0;) {
        const double before = game.GetWorld().Time.RealExact;
        monkey.Act();
        CheckBalances();
        left -= game.GetWorld().Time.RealExact - before;
        if (game.GetWorld().IsQuitting()) game.Restart();
    }
    FindTheWayHome(game);
}

void FindTheWayHome(PlayedGame& game) {
    constexpr int kLongestStrike = 600;
    constexpr std::array kWaysOut{"btnCloseAd", "Level Up/btnOK", "Rank Up/btnOK",
                                  "btnClose",   "btnGoHome",      "btnBackToMap"};
    for (int second = 0; second < kLongestStrike; ++second) {
        game.Wait(1);
        if (std::ranges::any_of(kWaysOut, [&](const char* name) { return TapIfReachable(game, name); })) continue;
        if (GUIManager::IsIn(SECTION::Home) && !GUIManager::TopPopup()) break;
        game.Back();
    }
    game.UntilSection("Home");
}

} // namespace redoubt
