#pragma once

#include <map>

#include "platform/outside/Device.h"
#include "platform/outside/desktop/Desktop.h"

namespace redoubt {

class StandIns;
class World;

/// Stands in for the phone and the maker's plug-in. Dialogs and toasts are drawn over the game, pages open in the
/// browser, and an invitation goes to the clipboard. No other app is installed and no crash is reported.
class StandInDevice final : public Device, PluginClass, PluginActivity {
public:
    StandInDevice(World& world, Desktop desktop);

    std::string OperatingSystem() const override { return "Desktop"; }
    /// Only web addresses; anything else throws.
    void OpenUrl(const std::string& url) override;
    PluginClass* FindClass(const std::string&) override { return this; }
    void SetMessageReceiver(const std::string& objectName, MessageReceiver receiver) override;

private:
    class Arguments;

    PluginActivity* StaticField(const std::string& name) override;
    std::string CallStatic(const std::string& method, const PluginArguments& arguments) override;
    void Call(const std::string& method, const PluginArguments& arguments) override;

    void ShowExitMessage(const Arguments& arguments);
    void ShowUpgradeMessage(const Arguments& arguments);
    void ShowOptionalUpgradeMessage(const Arguments& arguments);
    void ShowToast(const Arguments& arguments);
    void InviteFriend(const Arguments& arguments);
    void IsAppAvailable(const Arguments& arguments);
    /// For a dialog's button, whose failure has no caller to go to and becomes a toast.
    std::function<void()> OpeningOf(const std::string& url);

    World& world_;
    StandIns& standIns_;
    Desktop desktop_;
    std::map<std::string, MessageReceiver> receivers_;
};

} // namespace redoubt
