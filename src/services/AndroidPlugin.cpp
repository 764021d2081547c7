/*
 * Forwards static calls from the game to a Java plug-in class and routes the plug-in's messages
 * back. Bind looks up the class and its activity once, and the static pointers it fills decide
 * whether later calls do anything: most go through CallPluginFunc, which returns early without an
 * activity. Answers arrive later as text messages addressed to the owner's name, so a check for an
 * installed app spans two methods, with its handler kept in a static field between them.
 */
#include "services/AndroidPlugin.h"

#include <utility>

#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "foundation/TarnelDebug.h"
#include "platform/core/Parse.h"
#include "platform/core/Text.h"
#include "platform/outside/Outside.h"
#include "platform/scene/World.h"
#include "services/Guarded.h"
#include "services/TarnelAnalytics.h"

namespace redoubt {
namespace {

constexpr const char* kPluginClass = "riv.ezadudezoro.virudo.RuvuVozivado";
constexpr const char* kCafeBazaarDeveloper = "wexgames";
constexpr int kShortToast = 0;

// Empty while no store is configured, so the upgrade, rating and store-page calls still go out,
// with an empty last argument.
std::string StoreName() {
    return GameDic::Store ? std::string(NameOf(GameDic::Store->EnumStore)) : "";
}

} // namespace

void AndroidPlugin::OnCreate() {
    // The first instance keeps the role. A later one only disables itself and leaves the existing
    // binding untouched.
    if (Me) return SetEnabled(false);
    Me = this;
    GetWorld().KeepAcrossLoads(Owner());
    if (const auto& device = System<Outside>().ThisDevice)
        Guarded("KVX## Unable to bind the plug-in : ", [&] { Bind(*device); });
}

void AndroidPlugin::Bind(Device& device) {
    // The receiver captures nothing and looks up Me for each message, so a message that arrives
    // when Me is empty is dropped.
    device.SetMessageReceiver(Owner().Name(), [](const std::string& method, const std::string& text) {
        if (!Me) return;
        if (method == "MessageRecieved") Me->MessageRecieved(text);
        if (method == "onAppCheckedInstall") Me->onAppCheckedInstall(text);
    });
    StaticClass = device.FindClass(kPluginClass);
    if (StaticClass) MainActivity = StaticClass->StaticField("ctx");
}

void AndroidPlugin::OnDestroy() {
    // A duplicate that disabled itself also ends up here, and must not clear the pointers that the
    // first instance bound.
    if (Me != this) return;
    StaticClass = nullptr;
    MainActivity = nullptr;
    CheckAppInstalledCallBack = nullptr;
}

void AndroidPlugin::CallPluginFunc(const std::string& functionName, const PluginArguments& args) {
    if (!MainActivity) return;
    try {
        MainActivity->Call(functionName, args);
    } catch (const std::exception& failure) {
        // Log calls the activity itself instead of coming back through this method, so a failing
        // toast cannot recurse.
        Log(failure.what());
    }
}

void AndroidPlugin::ShowExitMessage(const std::string& title, const std::string& content) {
    CallPluginFunc("showExitMessage", {title, content, GameDic::tr(Dic::sys_ok)});
}

void AndroidPlugin::ShowForceUpgradeMessage(const std::string& title, const std::string& content) {
    CallPluginFunc("showUpgradeMessage", {CommonDB::BundleID, title, content, GameDic::tr(Dic::sys_ok), StoreName()});
}

void AndroidPlugin::ShowOptionalUpgradeMessage(const std::string& title, const std::string& content) {
    CallPluginFunc("showOptionalUpgradeMessage", {CommonDB::BundleID, title, content, GameDic::tr(Dic::sys_upgrade),
                                                  GameDic::tr(Dic::sys_continue), StoreName()});
}

void AndroidPlugin::InviteFriends(const std::string& content) {
    CallPluginFunc("inviteFriend", {content});
}

void AndroidPlugin::ShowTelegramChannel() {
    CallPluginFunc("showTelegramChannel", {CommonDB::TelegramChannelID});
}

void AndroidPlugin::ShowSupport() {
    CallPluginFunc("showTelegramChannel", {CommonDB::TelegramSupportID});
}

void AndroidPlugin::ShowInstagramChannel() {
    CallPluginFunc("showInstagramChannel", {CommonDB::InstagramID});
}

void AndroidPlugin::ShowApp(const std::string& bundleID) {
    CallPluginFunc("showApp", {bundleID, StoreName()});
    // For "com.example.game" the tag is "Show_APP_comexamplegame". It is added even when the
    // plug-in call was skipped or failed.
    TarnelAnalytics::AddTag("Show_APP_" + RemoveCharacters(bundleID, "."), 1);
}

void AndroidPlugin::RateUs() {
    CallPluginFunc("rateUsOnStore", {CommonDB::BundleID, StoreName()});
}

// What identifies the maker depends on the store: a developer name for Cafe Bazaar, this game's
// bundle ID for Myket, and a web page for Google Play. That page is a field of the instance, hence
// the check of Me.
void AndroidPlugin::OurGames() {
    if (!Me || !GameDic::Store) return;
    switch (GameDic::Store->EnumStore) {
    case EnumStores::CafeBazaar: return CallPluginFunc("ourGames", {kCafeBazaarDeveloper, StoreName()});
    case EnumStores::Myket: return CallPluginFunc("ourGames", {CommonDB::BundleID, StoreName()});
    case EnumStores::GooglePlay: return OpenUrl(Me->DeveloperPage);
    case EnumStores::AppleStore: return;
    }
}

void AndroidPlugin::OpenUrl(const std::string& url) {
    if (!Me) return;
    try {
        Me->System<Outside>().ThisDevice->OpenUrl(url);
    } catch (const std::exception& failure) {
        Log(failure.what());
    }
}

void AndroidPlugin::CheckInstalledProgram(const std::string& bundleId, std::function<void(bool)> callBack) {
    if (!Me) return;
    // Stored before the call, so that an answer finds its handler however soon it comes. The
    // owner's name passed below is the one Bind registered the receiver under.
    CheckAppInstalledCallBack = std::move(callBack);
    CallPluginFunc("isAppAvailable", {Me->Owner().Name(), bundleId});
}

void AndroidPlugin::Log(const std::string& message) {
    if (!MainActivity) return;
    Guarded("KVX## Unable to showToast : ", [&] { MainActivity->Call("showToast", {message, kShortToast}); });
}

void AndroidPlugin::LogError(const std::string& message) {
    Log(message);
}

std::string AndroidPlugin::GetKeyValue(const std::string& key) {
    std::string value;
    // Needs only the class, not the activity. If the call fails, value keeps its initial empty
    // text.
    if (StaticClass)
        Guarded("KVX## Unable to getKeyValue : ", [&] { value = StaticClass->CallStatic("getKeyValue", {key}); });
    return value;
}

void AndroidPlugin::MessageRecieved(const std::string& message) {
    TarnelDebug::Log("Message Recieved :\n" + message);
}

// Text that does not parse as a bool counts as not installed. A repeated answer finds no handler
// and is only logged.
void AndroidPlugin::onAppCheckedInstall(const std::string& approved) {
    TarnelDebug::Log(approved);
    // Taken out first, so that the handler may start another check.
    if (const auto handler = std::exchange(CheckAppInstalledCallBack, nullptr))
        handler(TryParseBool(approved).value_or(false));
}

} // namespace redoubt
