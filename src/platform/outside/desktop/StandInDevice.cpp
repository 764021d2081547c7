/*
 * Carries out the plug-in's calls on a desktop. Call wraps the values in Arguments and picks a
 * handler by the method's name; the handlers open dialogs and toasts kept in StandIns, or reach
 * the browser and the clipboard through Desktop. One object plays the device, the plug-in class
 * and its activity, so FindClass and StaticField lead back to it.
 */
#include "platform/outside/desktop/StandInDevice.h"

#include <stdexcept>

#include "platform/core/Format.h"
#include "platform/outside/desktop/StandIns.h"
#include "platform/outside/desktop/WebPages.h"
#include "platform/scene/World.h"

namespace redoubt {

/// The arguments of one call. One that is missing or of the wrong type throws.
class StandInDevice::Arguments {
public:
    Arguments(const std::string& method, const PluginArguments& values) : method_(method), values_(values) {}

    const std::string& Text(size_t index) const { return At<std::string>(index); }
    int Number(size_t index) const { return At<int>(index); }

private:
    template <class T>
    const T& At(size_t index) const {
        // The held type must match exactly: nothing is converted, so a number passed where text is
        // expected counts as wrong.
        if (const T* value = index < values_.size() ? std::get_if<T>(&values_[index]) : nullptr) return *value;
        // Counts from one, so a missing index 0 is reported as argument 1.
        throw std::invalid_argument(Format("Argument {0} of {1} is missing or wrong", index + 1, method_));
    }

    const std::string& method_;
    const PluginArguments& values_;
};

StandInDevice::StandInDevice(World& world, Desktop desktop)
    : world_(world), standIns_(world.Get<StandIns>()), desktop_(std::move(desktop)) {}

void StandInDevice::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        throw std::invalid_argument("Not a web address: " + url);
    desktop_.OpenInBrowser(url);
}

void StandInDevice::SetMessageReceiver(const std::string& objectName, MessageReceiver receiver) {
    receivers_[objectName] = std::move(receiver);
}

PluginActivity* StandInDevice::StaticField(const std::string& name) {
    return name == "ctx" ? this : nullptr;
}

std::string StandInDevice::CallStatic(const std::string& method, const PluginArguments&) {
    if (method == "getKeyValue") return "";
    throw std::invalid_argument("The plug-in has no static method " + method);
}

void StandInDevice::Call(const std::string& method, const PluginArguments& values) {
    const Arguments arguments(method, values);
    if (method == "showExitMessage") return ShowExitMessage(arguments);
    if (method == "showUpgradeMessage") return ShowUpgradeMessage(arguments);
    if (method == "showOptionalUpgradeMessage") return ShowOptionalUpgradeMessage(arguments);
    if (method == "showToast") return ShowToast(arguments);
    if (method == "inviteFriend") return InviteFriend(arguments);
    if (method == "isAppAvailable") return IsAppAvailable(arguments);
    if (method == "showTelegramChannel") return OpenUrl(TelegramPage(arguments.Text(0)));
    if (method == "showInstagramChannel") return OpenUrl(InstagramPage(arguments.Text(0)));
    // The two arguments arrive in the opposite order to the one StorePage takes them in.
    if (method == "showApp" || method == "rateUsOnStore")
        return OpenUrl(StorePage(arguments.Text(1), arguments.Text(0)));
    if (method == "ourGames") return OpenUrl(CataloguePage(arguments.Text(1), arguments.Text(0)));
    // This one name is accepted and does nothing; any other name that gets this far throws.
    if (method != "FabricVelkoInit") throw std::invalid_argument("The plug-in has no method " + method);
}

void StandInDevice::ShowExitMessage(const Arguments& arguments) {
    // Closes keeps its default of true, so the dialog is gone before the world is told to quit.
    const DeviceDialog::Choice ok{arguments.Text(2), [this] { world_.Quit(); }};
    standIns_.Dialogs.Open({arguments.Text(0), arguments.Text(1), {ok}});
}

void StandInDevice::ShowUpgradeMessage(const Arguments& arguments) {
    // Built before the dialog opens, so a missing argument throws to the caller of the plug-in and
    // not when the button is pressed.
    const std::string page = StorePage(arguments.Text(4), arguments.Text(0));
    // With Closes false and no second button, a press opens the page and leaves the dialog on top.
    const DeviceDialog::Choice ok{.Text = arguments.Text(3), .Action = OpeningOf(page), .Closes = false};
    standIns_.Dialogs.Open({arguments.Text(1), arguments.Text(2), {ok}});
}

void StandInDevice::ShowOptionalUpgradeMessage(const Arguments& arguments) {
    const std::string page = StorePage(arguments.Text(5), arguments.Text(0));
    const DeviceDialog::Choice upgrade{arguments.Text(3), OpeningOf(page)};
    // Has no action, so pressing it just closes the dialog.
    const DeviceDialog::Choice goOn{arguments.Text(4)};
    standIns_.Dialogs.Open({arguments.Text(1), arguments.Text(2), {upgrade, goOn}});
}

void StandInDevice::ShowToast(const Arguments& arguments) {
    // Zero means short, 2 seconds; any other number gives 3.5 seconds.
    const float seconds = arguments.Number(1) == 0 ? DeviceToasts::kShortSeconds : DeviceToasts::kLongSeconds;
    standIns_.Toasts.Show(arguments.Text(0), seconds);
}

void StandInDevice::InviteFriend(const Arguments& arguments) {
    // Comes first because it throws on failure, and the toast must not announce a copy that was
    // not made.
    desktop_.CopyToClipboard(arguments.Text(0));
    standIns_.Toasts.Show("Invitation copied to the clipboard", DeviceToasts::kLongSeconds);
}

void StandInDevice::IsAppAvailable(const Arguments& arguments) {
    // Even with no delay the answer waits for a later Update. The object's name is copied, since
    // the arguments end with this call, and the receiver is looked up on delivery, so one set in
    // the meantime is still reached and an unknown name is passed over.
    standIns_.Answers.After(0, [this, objectName = arguments.Text(0)] {
        if (receivers_.contains(objectName)) receivers_.at(objectName)("onAppCheckedInstall", "false");
    });
}

std::function<void()> StandInDevice::OpeningOf(const std::string& url) {
    // Keeps its own copy of the address, because the button may be pressed long after the dialog
    // was built.
    return [this, url] {
        try {
            OpenUrl(url);
        } catch (const std::exception& failure) {
            standIns_.Toasts.Show(failure.what(), DeviceToasts::kLongSeconds);
        }
    };
}

} // namespace redoubt
