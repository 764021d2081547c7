#include "app/ServersCopy.h"
#include "playtest/Script.h"

namespace redoubt {
namespace {

// A layout is not sent when it is stored, but with the next full update, so the server's older one must not win.
TEST(BaseScreens, ANewLayoutSurvivesARestartAndReachesTheServer) {
    PlayedGame game;
    RunScript(game, R"(until section Home
        set money 100000
        set xp 100000
        tap btnDefenders
        tap btnRecruit
        tap btnDefender2
        tap btnBuy
        back
        tap btnRegions
        tap btnRegion1
        tap btnActiveButton
        until section Home
        until synced
        remember towers_data bomb_pos safe_pos
        restart
        until section Home
        expect record region_id 2
        expect holds towers_data I3
        expect change towers_data none
        expect change bomb_pos none
        expect change safe_pos none
        until synced)");
    ExpectTheServerToAgree(game);
}

} // namespace
} // namespace redoubt
