/*
 * Gives each `Dic` key the name under which dictionaries list its text. Names are matched to
 * enumerators by position, so a new key needs its name at the same place in the table as in the
 * enum. The assertion on the last key notices a list that has shifted against the enum, but not
 * two names that have changed places. The spelling is part of the look-up, since `GameLang::Find`
 * compares names exactly: a name such as "not_enogh_money" can change only together with the
 * dictionaries' entries.
 */
#include "foundation/language/Dic.h"

#include "foundation/EnumNames.h"

namespace redoubt {
namespace {

// clang-format off
constexpr EnumNames<Dic, kDicCount> kDicNames{{
    "price", "ex_money_title", "ex_money_content", "restart_to_take_effect", "not_enough_gold", "not_enogh_money",
    "unexpected_error", "unexpected_error_sys", "sys_ok", "sys_upgrade", "sys_continue", "ready", "inv_main_content",
    "inv_content", "inv_incorrect_id", "inv_used_before", "inv_success", "inv_my_code", "gift_used", "gift_incorrect",
    "gift_success", "get_prize", "install_get_prize", "restore_incorrect_id", "restore_refused", "account_locked", "app_upgrade_title",
    "app_upgrade_content", "no_connection", "ad_not_available", "permission_denied", "unlock_sooner", "league_needed",
    "ammo_title", "missile_title", "buy_title", "coming_soon", "level", "level_needed", "max_level", "max_level_region",
    "instant", "buy_equipment", "upgrade_equipment", "buy_weapon", "upgrade_weapon", "upgrade_to_level",
    "upgrading_to_level", "next_prize", "ready_for_duty", "ready_to_recruit", "healing", "upgrading_rank",
    "upgrading_weapon", "upgrading_kevlar", "region_is_already_active", "region_must_unlock_b4", "hurry_region_title",
    "hurry_region_content", "hurry_atm_title", "hurry_atm_content", "hurry_weapon_title", "hurry_weapon_content",
    "hurry_equipt_title", "hurry_equipt_content", "hurry_tower_title", "hurry_tower_content", "max_tower_limit",
    "under_construction", "buy_shield_title", "buy_shield_content", "upgrade_rank", "upgrade_kevlar",
    "hurry_rank_title", "hurry_rank_content", "hurry_kevlar_title", "hurry_kevlar_content", "hurry_health_title",
    "hurry_health_content", "health_mustbe_restored", "low_prim_ammo", "low_sec_ammo", "too_close_to_enemy",
    "must_have_weapon", "sure_attack_title", "sur_attack_content", "finished", "max_strikers", "no_shield", "defeat",
    "victory", "rank_icon", "pilot_av", "diffusing", "unlocking", "attack_time", "defend_failed", "defend_success",
    "imp_case", "safe", "notif_prize_title", "notif_prize_content", "notif_defend_title", "notif_defend_content"}};
// clang-format on
static_assert(kDicNames.NameOf(Dic::notif_defend_content) == "notif_defend_content");

} // namespace

// The name comes without the '%' signs that surround it in `GameLang::DyTexts`, where "sys_ok" is
// listed as "%sys_ok%". The view points to a constant and stays valid for the whole run.
std::string_view NameOf(Dic key) {
    return kDicNames.NameOf(key);
}

} // namespace redoubt
