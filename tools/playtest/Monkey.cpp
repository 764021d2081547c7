/*
 * Plays the game by random input, to reach states that a scripted run would not. PlayLikeAMonkey
 * splits the time into outings: each starts with an errand, goes on with random acts until its
 * time is up, and ends with FindTheWayHome unless a tutorial still has time to run. Balances are
 * checked after the errand and after each act, and a game that has quit is started again there.
 * The Monkey keeps its press counts and the screens it has seen across outings and restarts, so
 * its choices drift toward what it has not tried.
 */
#include "playtest/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "battle/player/controls/GUILookTouchPad.h"
#include "battle/player/controls/GUIMoveTouchPad.h"
#include "battle/player/controls/TouchPads.h"
#include "game/GameManager.h"
#include "platform/core/Text.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Widgets.h"
#include "playtest/Autopilot.h"
#include "playtest/Careers.h"
#include "playtest/PlayedGame.h"
#include "playtest/Report.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

// Texts that probe different things: separators and quotes, a right-to-left script, erasing, a
// line break, format placeholders, blanks alone, an emoji and excessive length.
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
constexpr std::array<glm::ivec2, 4> kSizes{{{1280, 720}, {1024, 768}, {2340, 1080}, {320, 240}}};
/// Seconds between two proofs that there is a way home.
constexpr double kOuting = 40;

/// Ways from home into the corners that chance seldom finds. A word is how some controls' names begin, "squad" or
/// "land" for a tap on the scene, or "fight". Whatever is not there is passed over.
constexpr std::array kErrands{
    "btnAttack Mission Mission btnStartOperation land btnStriker btnAttack btnYes fight",
    "btnAttack Mission0 btnStartOperation land btnAttack btnYes fight",
    "btnAttack btnSearch btnChargeAll land btnStriker btnAttack btnYes fight",
    "btnAttack btnSearch land btnAttack btnYes fight fight btnGoHome",
    "btnAttack btnSearch btnNext land btnAttack btnYes fight btnSearchAgain",
    "btnHQ squad btnShowBotInfo btnOK btnRank btnUpgradeFinal",
    "btnHQ squad btnBuy btnWeapon btnUpgradeFinal btnHurray btnSpendGold",
    "btnHQ btnPrimEquipt Item btnUpgrade btnUpgradeFinal btnEquipt btnSlot btnBuyAmmo",
    "btnArsenal btnRifle Item btnUpgrade btnUpgradeFinal btnEquipt btnSlot btnBuyAmmo",
    "btnDefenders btnRecruit btnDefender btnBuy btnUpgradeTower btnSpendGold btnTowerInfo btnOK btnUpgradeTower",
    "btnRegions btnRegion btnActiveButton btnHurry btnSpendGold btnActiveButton",
    "btnSetting btnGiftCode lblInput",
    "btnSetting btnInviteFriend lblInput",
    "btnSetting btnManualRecovery lblUserIDRestore"};

bool IsStriking() {
    return GameManager::GameMode == GameMODE::Strike;
}

bool HasRecord() {
    return GUIManager::Me && GUIManager::Me->HasRecord();
}

bool IsFreeToFight(PlayedGame& game) {
    if (!IsStriking()) return false;
    const DesktopControls pads = PadDesktopControls();
    // The topmost widget at each pad's pixel must belong to that pad. A popup that covers either
    // one, or a pad without a pixel, means that no fight can start.
    const auto isFree = [&](const std::optional<Vec2>& pixel, const auto& pad) {
        const Widget* under = pixel ? game.GetWorld().Get<Widgets>().WidgetAt(*pixel) : nullptr;
        return under && under->Owner().IsUnder(pad->Owner());
    };
    return isFree(pads.MovePad, GUIManager::Me->MoveTouchPadComponentDy) &&
           isFree(pads.LookPad, GUIManager::Me->LookTouchPadComponent);
}

/// Tells a control from the others of its name.
std::string PathOf(const Widget& widget) {
    std::string path;
    // Goes from the widget up to the root: btnOK in Shop in Root gives "btnOK<Shop<Root<". Buttons
    // of the same name on different screens are thus counted apart.
    for (const Object* object = &widget.Owner(); object; object = object->Parent()) path += object->Name() + '<';
    return path;
}

class Monkey {
public:
    Monkey(PlayedGame& game, std::uint64_t seed) : game_(game), random_(seed) {}

    void Act() {
        struct Habit {
            /// Out of about a thousand.
            int Weight;
            void (Monkey::*Perform)();
        };
        // The weights add up to 1000, so a restart or a raid comes about once in a thousand acts
        // each, and 600 acts are taps on a control.
        static constexpr Habit kHabits[] = {
            {600, &Monkey::TapAControl},  {110, &Monkey::TapAnywhere}, {70, &Monkey::Drag},
            {50, &Monkey::UseTwoFingers}, {40, &Monkey::GoBack},       {40, &Monkey::Type},
            {50, &Monkey::UseTheDesk},    {30, &Monkey::Fight},        {6, &Monkey::LetTimePass},
            {2, &Monkey::Resize},         {1, &Monkey::GetRaided},     {1, &Monkey::Restart}};
        (this->*Draw(std::span(kHabits), &Habit::Weight).Perform)();
        // Mostly it does not wait for a screen to settle.
        game_.Wait(random_.Chance(0.6f) ? random_.Range(0.0f, 0.15f) : random_.Range(0.3f, 0.9f));
        NoteWhereItIs();
    }

    /// With random acts between the steps, so that few errands go as planned.
    void RunAnErrand() {
        for (const std::string& step : Split(random_.Pick(kErrands), ' ')) {
            if (random_.Chance(0.1f)) Act();
            // The random act may have quit the game. The rest of the errand is dropped, and
            // CheckAndGoOn restarts the game.
            if (game_.GetWorld().IsQuitting()) return;
            Take(step);
            game_.Wait(0.5f);
            NoteWhereItIs();
        }
    }

    std::string Report() const {
        std::vector<std::string_view> missed;
        // The GUI's own tables say what exists, so a new section or popup appears here as missed
        // without a change to this code.
        const auto miss = [&](std::string_view name) {
            if (!seen_.contains(name)) missed.push_back(name);
        };
        for (const SectionStruct& row : GUIManager::Me->SectionStructs) miss(kSectionNames.NameOf(row.Section));
        for (const PopupStruct& row : GUIManager::Me->PopupStructs) miss(kPopupNames.NameOf(row.Popup));
        return fmt::format("pressed {} different controls; strikes: {}; never saw: {}", presses_.size(), strikes_,
                           fmt::join(missed, " "));
    }

private:
    // Picks with odds in proportion to the weights. With weights 1 and 0.5 and a roll of 1.2, the
    // first leaves 0.2 and the second goes below zero, so the second is drawn. The choices must
    // not be empty.
    template <class T, std::size_t Count>
    T& Draw(std::span<T, Count> choices, auto weightOf) {
        float total = 0;
        for (T& choice : choices) total += std::invoke(weightOf, choice);
        float roll = random_.Range(0.0f, total);
        for (T& choice : choices) {
            roll -= std::invoke(weightOf, choice);
            if (roll < 0) return choice;
        }
        // Reached when the roll equals the total or rounding leaves a remainder.
        return choices.back();
    }

    void Take(std::string_view step) {
        constexpr int kPatience = 30;
        const auto isLoading = [] {
            using enum SECTION;
            return std::ranges::any_of(std::array{AttackSearch, LoadOpponentBase, StrikeBegin}, GUIManager::IsIn);
        };
        // Waits at most 30 times half a second, 15 seconds, then takes the step whether or not the
        // loading is over.
        for (int waited = 0; waited < kPatience && isLoading(); ++waited) game_.Wait(0.5f);

        if (step == "fight") return Fight();
        if (step == "squad") return PickAStriker();
        if (step == "land") return game_.Tap({random_.Range(0.7f, 0.8f), random_.Range(0.12f, 0.3f)});
        // A control that is not there is no error; the errand goes on with its next step.
        if (const auto point = LeastPressed(step)) game_.Tap(*point);
    }

    void PickAStriker() {
        // Strikers stand in the scene and are no widgets, so it taps where they may be until the
        // info button shows, ten times at most.
        for (int tries = 0; tries < 10 && game_.FindWidgets("btnShowBotInfo").empty(); ++tries) {
            game_.Tap({random_.Range(0.45f, 0.8f), random_.Range(0.35f, 0.5f)});
            game_.Wait(0.4f);
        }
    }

    void NoteWhereItIs() {
        // Adds 1 only when a strike is on now and was not at the last note, so a long strike
        // counts once. One that begins and ends between two notes is not counted.
        strikes_ += IsStriking() && !wasStriking_;
        wasStriking_ = IsStriking();
        if (!GUIManager::Me) return;
        if (GUIManager::CurrentSection) seen_.insert(kSectionNames.NameOf(GUIManager::CurrentSection->Section));
        if (const PopupStruct* popup = GUIManager::TopPopup()) seen_.insert(kPopupNames.NameOf(popup->Popup));
    }

    // Points are fractions of the screen, as Tap and Drag take them. Events injected straight into
    // Input need pixels, hence the factor Pixels() there.
    Vec2 AnyPoint() { return {random_.Value(), random_.Value()}; }
    Vec2 Pixels() const { return game_.GetWorld().Get<Screen>().Size(); }

    // Every name begins with the empty text, so all controls compete. A screen without any gets a
    // random point.
    Vec2 AnyControl() { return LeastPressed("").value_or(AnyPoint()); }

    /// The middle of something that can be pressed and whose name begins so, with the odds on the least pressed.
    std::optional<Vec2> LeastPressed(std::string_view beginning) {
        auto& widgets = game_.GetWorld().Get<Widgets>();
        std::vector<std::pair<Vec2, std::string>> controls;
        for (const Widget* widget : widgets.VisibleWidgets()) {
            if (!widget->Owner().Name().starts_with(beginning)) continue;
            // The marks on a map take no touch themselves.
            const bool isMark = widget->Owner().Name().starts_with("Mission");
            const Vec2 centre = widget->PixelRect().Centre();
            // A control whose centre is covered by another widget is left out, since a tap there
            // would reach the other one.
            if (isMark || (widget->MinTouchSize > 0 && widgets.WidgetAt(centre) == widget))
                controls.emplace_back(centre, PathOf(*widget));
        }
        if (controls.empty()) return std::nullopt;
        const auto& [centre, path] = Draw(std::span(controls), [this](const auto& control) {
            const auto pressed = presses_.find(control.second);
            // Never pressed weighs 1, pressed once 0.5, five times 0.1. A count is at least 1 once
            // it exists, so nothing divides by zero.
            return pressed == presses_.end() ? 1.0f : 0.5f / static_cast<float>(pressed->second);
        });
        // Counts the choice, not the tap: a control picked as the start of a drag or for a finger
        // counts too.
        ++presses_[path];
        return centre / Pixels();
    }

    void TapAControl() {
        const Vec2 point = AnyControl();
        // Tapping again at once, with one chance in ten each time, presses buttons twice before
        // the screen can change much.
        do game_.Tap(point);
        while (random_.Chance(0.1f));
    }
    void TapAnywhere() { game_.Tap(AnyPoint()); }
    void GoBack() { game_.Back(); }
    void Type() { game_.Type(random_.Pick(kWords)); }
    // Four times in five it skips less than six hours, otherwise up to nearly eight days, so that
    // long waits run out as well.
    void LetTimePass() { game_.SkipTime(random_.Range(1, random_.Chance(0.8f) ? 6 * 3600 : 8 * 86400)); }
    void Resize() { game_.GetWorld().Get<Screen>().Resize(random_.Pick(kSizes)); }
    void Restart() { game_.Restart(); }

    void GetRaided() {
        // The rival is a copy of the player's record, so there has to be one.
        if (HasRecord()) MeetARival(random_);
    }

    /// Chance alone would never win a strike.
    void Fight() {
        if (IsFreeToFight(game_)) Autopilot::Fight(game_, random_.Range(2.0f, 40.0f));
    }

    /// A key may stay down for many acts.
    void UseTheDesk() {
        using namespace input_event;
        const Key key = static_cast<Key>(random_.Range(0, static_cast<int>(Key::Count)));
        auto& input = game_.GetWorld().Get<Input>();
        // The second value is drawn apart from the position and lies within 300 either way on both
        // axes.
        input.Inject(MouseMove{AnyPoint() * Pixels(), (AnyPoint() - 0.5f) * 600.0f});
        input.Inject(KeyDown{key});
        game_.Wait(random_.Range(0.0f, 0.5f));
        const std::array<InputEvent, 3> meanwhile{Wheel{random_.Range(-5.0f, 5.0f)}, MouseLeave{}, FocusLost{}};
        input.Inject(random_.Pick(meanwhile));
        if (random_.Chance(0.8f)) input.Inject(KeyUp{key});
    }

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
        // Only a pinch moves: eight steps of one frame each, finger 0 on the even ones and finger
        // 1 on the odd.
        for (int move = 0; pinches && move < 8; ++move, game_.Step())
            input.Inject(input_event::FingerMove{move % 2, AnyPoint() * Pixels()});
        for (const int finger : {0, 1}) input.Inject(input_event::FingerUp{finger});
        game_.Wait(0.05f);
    }

    PlayedGame& game_;
    Random random_;
    // Keyed by PathOf, not by name alone.
    std::map<std::string, int> presses_;
    std::set<std::string_view> seen_;
    int strikes_ = 0;
    bool wasStriking_ = false;
};

// BecomeAVeteran can start a record close to the largest int, where a sum that wraps round shows
// up as a negative balance.
void CheckBalances() {
    const GameClient& client = GameManager::Client;
    if (client.money < 0 || client.gold < 0 || client.trophy < 0)
        throw PlayError(fmt::format("a balance is negative: {} money, {} gold, {} trophies", client.money, client.gold,
                                    client.trophy));
    const auto isOwed = [](const ClientWeapon& item) { return item.Ammo < 0; };
    if (std::ranges::any_of(client.weapons_data, isOwed) || std::ranges::any_of(client.equipments_data, isOwed))
        throw PlayError("a stock of ammunition is negative");
}

void CheckAndGoOn(PlayedGame& game) {
    CheckBalances();
    // Acts such as Back can quit the game, and the next one needs a running world.
    if (game.GetWorld().IsQuitting()) game.Restart();
}

// Unlike PlayedGame::Tap it neither waits nor throws: it taps the first widget of that name that
// can be touched and is enabled, and tells whether there was one.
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

std::string PlayLikeAMonkey(PlayedGame& game, float seconds, std::uint64_t seed) {
    Monkey monkey(game, seed);
    for (double played = 0; played < seconds;) {
        // With 100 seconds, outings that end on time last 40, 40 and 20. An errand is not cut
        // short, so an outing may run over.
        const double start = game.SecondsPlayed(), end = start + std::min(kOuting, seconds - played);
        monkey.RunAnErrand();
        for (CheckAndGoOn(game); game.SecondsPlayed() < end; CheckAndGoOn(game)) monkey.Act();
        // Added before the walk home, whose time therefore does not count toward the seconds asked
        // for.
        played += game.SecondsPlayed() - start;
        // A tutorial is left to the monkey for as long as there is time.
        if (played >= seconds || !GameManager::TutorialIsRunning()) FindTheWayHome(game);
    }
    return monkey.Report();
}

void FindTheWayHome(PlayedGame& game) {
    constexpr int kLongestStrike = 600;
    // Tried in this order, one tap a round. A name with a slash also asks for a parent, so btnOK
    // counts only within those two popups.
    constexpr std::array kWaysOut{"btnCloseAd",  "Level Up/btnOK", "Rank Up/btnOK", "btnTutorial",
                                  "btnContinue", "btnClose",       "btnGoHome",     "btnBackToMap"};
    // UseTheDesk may have left a key down, so the focus is lost before the first step home.
    game.GetWorld().Get<Input>().Inject(input_event::FocusLost{});
    // Counts rounds of at least a second. Fights, taps and typing take more time on top, so the
    // limit in game time can be longer.
    for (int second = 0; second < kLongestStrike; ++second) {
        game.Wait(1);
        if (std::ranges::any_of(kWaysOut, [&](const char* name) { return TapIfReachable(game, name); })) continue;
        if (GameManager::TutorialIsRunning()) {
            if (IsFreeToFight(game)) Autopilot::Fight(game);
            // The backspaces clear whatever the monkey has typed into the field, up to a hundred
            // characters, before the name goes in.
            if (TapIfReachable(game, "lblInput")) game.Type(std::string(100, '\b').append("Ada"));
            TapIfReachable(game, "btnOK");
            continue;
        }
        // Home under a popup is not home yet; Back is pressed until both conditions hold.
        if (GUIManager::IsIn(SECTION::Home) && !GUIManager::TopPopup()) return;
        game.Back();
    }
    throw PlayError("there is no way home from " + DumpState(game.GetWorld()));
}

} // namespace redoubt
