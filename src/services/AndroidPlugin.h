#pragma once

#include <functional>
#include <string>

#include "platform/outside/Device.h"
#include "platform/scene/Component.h"

namespace redoubt {

/// The game's one door to the device plug-in: native dialogs, toasts, store pages and social pages. Every call
/// returns at once, never throws, and is skipped while there is no plug-in.
class AndroidPlugin : public Component {
public:
    /// Its button ends the app.
    static void ShowExitMessage(const std::string& title, const std::string& content);
    static void ShowForceUpgradeMessage(const std::string& title, const std::string& content);
    static void ShowOptionalUpgradeMessage(const std::string& title, const std::string& content);

    static void InviteFriends(const std::string& content);
    static void ShowTelegramChannel();
    static void ShowSupport();
    static void ShowInstagramChannel();

    static void ShowApp(const std::string& bundleID);
    static void RateUs();
    static void OurGames();
    /// Replaces the handler of a check that is still pending.
    static void CheckInstalledProgram(const std::string& bundleId, std::function<void(bool)> callBack);

    /// In the browser.
    static void OpenUrl(const std::string& url);

    /// A short toast.
    static void Log(const std::string& message);
    static void LogError(const std::string& message);
    /// Empty when the plug-in cannot answer.
    static std::string GetKeyValue(const std::string& key);

    /// A failure of the call is shown as a toast.
    static void CallPluginFunc(const std::string& functionName, const PluginArguments& args);

    // The plug-in's messages.
    void MessageRecieved(const std::string& message);
    void onAppCheckedInstall(const std::string& approved);

    static inline Ref<AndroidPlugin> Me;
    static inline PluginClass* StaticClass = nullptr;
    static inline PluginActivity* MainActivity = nullptr;
    static inline std::function<void(bool)> CheckAppInstalledCallBack;

    /// The maker's page on Google Play, which opens in the browser.
    std::string DeveloperPage;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Bind(Device& device);
};

} // namespace redoubt
