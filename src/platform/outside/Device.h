#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace redoubt {

using PluginArguments = std::vector<std::variant<std::string, int>>;

/// The plug-in's activity object, whose methods are called by name. An unknown method or wrong arguments throw.
class PluginActivity {
public:
    virtual ~PluginActivity() = default;

    virtual void Call(const std::string& method, const PluginArguments& arguments) = 0;
};

/// A class of the device's runtime.
class PluginClass {
public:
    virtual ~PluginClass() = default;

    /// Null when the class has no such field.
    virtual PluginActivity* StaticField(const std::string& name) = 0;
    virtual std::string CallStatic(const std::string& method, const PluginArguments& arguments) = 0;
};

/// The device itself and the runtime in which its plug-ins live. Main thread only.
class Device {
public:
    using MessageReceiver = std::function<void(const std::string& method, const std::string& text)>;

    virtual ~Device() = default;

    virtual std::string OperatingSystem() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    /// Null when there is no such class.
    virtual PluginClass* FindClass(const std::string& name) = 0;
    /// Takes the messages that plug-ins send to the object of that name.
    virtual void SetMessageReceiver(const std::string& objectName, MessageReceiver receiver) = 0;
};

} // namespace redoubt
