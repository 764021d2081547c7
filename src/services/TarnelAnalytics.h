#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/scene/Component.h"

namespace redoubt {

using TagValue = std::variant<int, float, bool, std::string>;

/// Named values about the player. Each write is kept, enciphered, in the preferences and mirrored to the analytics
/// and push services. In a world without this component writes are dropped and reads give their default.
class TarnelAnalytics : public Component {
public:
    /// Loads the stored tags. Call it before the first write of a launch, which would replace them.
    static void Initialize();

    /// A boolean is stored as 1 or 0.
    static void SetTag(const std::string& tag, const TagValue& value);
    /// Adds an int or a float; a missing tag counts as 0. A failure is logged and leaves the tag as it was.
    static void AddTag(const std::string& tag, const TagValue& addValue);
    /// Negates a boolean tag; a missing one becomes 1. A number is not a boolean and stays.
    static void ToggleTag(const std::string& tag);

    static TagValue GetTag(const std::string& tag, const TagValue& defValue);
    /// For int, float, bool and std::string. Throws a `ParseError` when the tag does not read as a T.
    template <class T>
    static T GetTag(const std::string& tag, const std::type_identity_t<T>& defValue);

    static inline Ref<TarnelAnalytics> Me;

private:
    void OnCreate() override;
    void Mirror(const std::string& tag, const TagValue& value);
    void Save();

    std::map<std::string, TagValue> AnalyticsDic;
};

} // namespace redoubt
