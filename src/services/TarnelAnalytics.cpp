/*
 * Keeps named values in a map. An accepted write changes the map, passes the value on to the
 * analytics and push services, then rewrites the whole map, enciphered, as one preferences entry.
 * AddTag and ToggleTag read through GetTag and write through SetTag, so they share that path. The
 * typed GetTag converts through text, which lets a value held as one kind be read as another.
 */
#include "services/TarnelAnalytics.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "foundation/Cipher.h"
#include "foundation/Saturate.h"
#include "foundation/TarnelDebug.h"
#include "platform/core/Format.h"
#include "platform/core/Parse.h"
#include "platform/core/Preferences.h"
#include "platform/outside/AnalyticsService.h"
#include "platform/outside/Outside.h"
#include "platform/outside/PushService.h"
#include "platform/scene/World.h"
#include "services/Guarded.h"

namespace redoubt {
namespace {

using Json = nlohmann::json;
using Tags = std::map<std::string, TagValue>;

constexpr const char* kStoreKey = "TarnelAnalytics";
constexpr const char* kPlainCopyKey = "TarnelAnalytics-Decipher";

std::string TextOf(const TagValue& value) {
    return std::visit([](const auto& held) { return Format("{0}", held); }, value);
}

// A boolean becomes the int 1 or 0 and other kinds pass unchanged, so SetTag itself never puts a
// bool into the map.
TagValue StoredForm(const TagValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
    return value;
}

// Widens an int to 64 bits and a float to double for the analytics service; other kinds travel as
// text.
EventValue EventForm(const TagValue& value) {
    if (const int* whole = std::get_if<int>(&value)) return std::int64_t{*whole};
    if (const float* number = std::get_if<float>(&value)) return double{*number};
    return TextOf(value);
}

/// JSON has no way to write an infinity, so one such tag would make the whole store unreadable.
bool CanBeStored(const TagValue& value) {
    const float* number = std::get_if<float>(&value);
    return !number || std::isfinite(*number);
}

std::string WriteTags(const Tags& tags) {
    Json json = Json::object();
    for (const auto& tag : tags) std::visit([&](const auto& held) { json[tag.first] = held; }, tag.second);
    // Invalid UTF-8 is replaced instead of raising an exception, so one bad string cannot stop the
    // whole map from being written.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The way a number is written decides its kind: 3 comes back as an int and 3.0 as a float. A null,
// an array or an object throws at the string conversion, which ends the whole load.
TagValue ReadTag(const Json& value) {
    if (value.is_number_integer()) return ParseInt(value.dump());
    if (value.is_number_float()) return ParseFloat(value.dump());
    if (value.is_boolean()) return value.get<bool>();
    return value.get<std::string>();
}

// Tags are gathered in a local map, and Initialize assigns it only once it is complete. A throw
// halfway therefore leaves the tags in memory as they were.
Tags ReadTags(const std::string& text) {
    Tags tags;
    for (const auto& [name, value] : Json::parse(text).get<Json::object_t>()) tags[name] = ReadTag(value);
    return tags;
}

// The kind of the amount decides the kind of the result: a current value of 7 plus the int 2 gives
// the int 9, while 7 plus the float 0.5 gives the float 7.5.
TagValue Sum(const std::string& current, const TagValue& amount) {
    if (const float* number = std::get_if<float>(&amount)) return ParseFloat(current) + *number;
    const int* whole = std::get_if<int>(&amount);
    if (!whole) {
        const char* kind = std::holds_alternative<bool>(amount) ? "bool" : "string";
        throw std::invalid_argument(Format("Can not Add Tag Type : {0}", kind));
    }
    // The addition runs in 64 bits, where the sum of two ints always fits. In 32 bits, 2147483647
    // + 1 would overflow before Saturate could see it.
    return Saturate(std::int64_t{ParseInt(current)} + *whole);
}

} // namespace

void TarnelAnalytics::OnCreate() {
    Me = this;
}

void TarnelAnalytics::Initialize() {
    if (!Me) return;
    const Preferences& preferences = Me->System<Preferences>();
    if (!preferences.HasKey(kStoreKey)) return;
    Guarded("KVX## Unable to read the stored tags : ",
            [&] { Me->AnalyticsDic = ReadTags(Cipher::Decrypt(preferences.GetString(kStoreKey))); });
}

void TarnelAnalytics::SetTag(const std::string& tag, const TagValue& value) {
    if (!Me) return;
    if (!CanBeStored(value)) return Log::Error("SetTag : Not a finite number : " + tag);
    const TagValue stored = StoredForm(value);
    // The map changes first because Save writes out the map, not the single value. Mirror guards
    // its service calls, so a service that throws a standard exception does not prevent the save.
    Me->AnalyticsDic[tag] = stored;
    Me->Mirror(tag, stored);
    Me->Save();
    TarnelDebug::Log(Format("SetTag: {0}={1}", tag, TextOf(value)), DebugMODE::ExtendedDebug);
}

void TarnelAnalytics::AddTag(const std::string& tag, const TagValue& addValue) {
    try {
        // The current value is taken as text, so a tag holding the string "5" can be added to as
        // well: with 1 it becomes the int 6. Sum throws before SetTag is entered, which is why a
        // failed addition changes nothing.
        SetTag(tag, Sum(TextOf(GetTag(tag, 0)), addValue));
    } catch (const std::exception& failure) {
        TarnelDebug::Log(failure.what());
    }
}

void TarnelAnalytics::ToggleTag(const std::string& tag) {
    const TagValue value = GetTag(tag, false);
    if (const bool* flag = std::get_if<bool>(&value))
        SetTag(tag, !*flag);
    else
        TarnelDebug::Log(Format("Tag {0} is not a boolean", tag));
}

TagValue TarnelAnalytics::GetTag(const std::string& tag, const TagValue& defValue) {
    if (Me && Me->AnalyticsDic.contains(tag)) return Me->AnalyticsDic.at(tag);
    TarnelDebug::Log("Tag " + tag + ": not found. Default Value will be used Instead", DebugMODE::ExtendedDebug);
    return defValue;
}

// The default takes the same route through text as a held value. For bool, the texts 1 and 0 are
// settled before ParseBool is asked, because SetTag stores booleans in that form.
template <class T>
T TarnelAnalytics::GetTag(const std::string& tag, const std::type_identity_t<T>& defValue) {
    std::string text = TextOf(GetTag(tag, TagValue(defValue)));
    TarnelDebug::Log(Format("GetTag: {0}={1}", tag, text), DebugMODE::ExtendedDebug);
    if constexpr (std::is_same_v<T, int>)
        return ParseInt(text);
    else if constexpr (std::is_same_v<T, float>)
        return ParseFloat(text);
    else if constexpr (std::is_same_v<T, bool>)
        return text == "1" || (text != "0" && ParseBool(text));
    else
        return text;
}

// The template's body is in this source file, so other files can link only to the kinds
// instantiated here; a further T needs a line of its own.
template int TarnelAnalytics::GetTag<int>(const std::string&, const int&);
template float TarnelAnalytics::GetTag<float>(const std::string&, const float&);
template bool TarnelAnalytics::GetTag<bool>(const std::string&, const bool&);
template std::string TarnelAnalytics::GetTag<std::string>(const std::string&, const std::string&);

// The two services are independent: an empty slot is skipped, and separate guards let the second
// be served when the first fails.
void TarnelAnalytics::Mirror(const std::string& tag, const TagValue& value) {
    const Outside& outside = System<Outside>();
    if (outside.Analytics)
        Guarded("KVX## Unable to LogEvent " + tag + " : ",
                [&] { outside.Analytics->LogEvent(tag, tag, EventForm(value)); });
    if (outside.Push)
        Guarded("KVX## Unable to SendTag " + tag + " : ", [&] { outside.Push->SendTag(tag, TextOf(value)); });
}

void TarnelAnalytics::Save() {
    Guarded("KVX## Unable to store the tags : ", [&] {
        Preferences& preferences = System<Preferences>();
        const std::string text = WriteTags(AnalyticsDic);
        // The text is written and enciphered before the entry is set, so a failure in either step
        // leaves the previously stored tags in place.
        preferences.SetString(kStoreKey, Cipher::Encrypt(text));
        if (TarnelDebug::Level() != DebugMODE::NoDebug) preferences.SetString(kPlainCopyKey, text);
    });
}

} // namespace redoubt
