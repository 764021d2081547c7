/*
 * Holds the preferences in a map and mirrors them to a JSON file with a backup. The constructor
 * takes the folder's lock and loads the main file, or the backup if that fails. Setters and
 * DeleteKey mark changed_, Update lets the delay run out and calls Save, and Save clears the mark
 * once its writes succeed. lastGoodText_ links the two files: what was last loaded or saved
 * becomes the backup at the next save.
 */
#include "platform/core/Preferences.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/Files.h"
#include "platform/core/FolderLock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace redoubt {
namespace {

constexpr const char* kFileName = "prefs.json";
constexpr const char* kBackupName = "prefs.json.bak";
/// Long enough to gather the changes of one action into one write.
constexpr float kSaveDelay = 0.5f;

bool IsInt(const nlohmann::json& value) {
    // Unsigned values come first because they also count as integers: read as a signed number,
    // 18446744073709551615 would turn into -1 and pass.
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

/// Moves a file that cannot be read out of the next save's way; someone may yet mend it by hand.
void KeepDamaged(const Path& file) {
    // With an error code the rename does not throw; if it fails, the file stays where it was.
    std::error_code ignored;
    std::filesystem::rename(file, file.string() + ".damaged", ignored);
}

} // namespace

Preferences::Preferences() = default;

// folder_ is declared before lock_ and so is ready when the lock is made from it. The lock is held
// before any file is read.
Preferences::Preferences(const Path& dataFolder) : folder_(dataFolder), lock_(std::make_unique<FolderLock>(folder_)) {
    if (Load(folder_ / kFileName)) return;
    // Marks the store as changed so that the next save restores the main file from the backup's
    // values.
    changed_ = Load(folder_ / kBackupName);
    if (changed_) Log::Warning("The preferences were taken from their previous copy");
}

Preferences::~Preferences() {
    // Runs before the members are destroyed, so the lock is still held during this last write.
    Save();
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    // get_if returns null for a null pointer as well as for the other type, so one test covers
    // both cases.
    const std::string* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(defaultValue);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const int* value = std::get_if<int>(Find(key));
    return value ? *value : defaultValue;
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    changed_ |= values_.erase(std::string(key)) > 0;
}

bool Preferences::Save() {
    // Reset even when the save then fails, so Update tries again after another delay and not on
    // every frame.
    unsavedSeconds_ = 0;
    if (!changed_ || folder_.empty()) return true;
    try {
        std::string text = ToText();
        // The backup goes first: if writing the main file then goes wrong, the previous state is
        // already in the backup.
        if (!lastGoodText_.empty()) WriteFile(folder_ / kBackupName, lastGoodText_);
        WriteFile(folder_ / kFileName, text);
        lastGoodText_ = std::move(text);
        changed_ = failureLogged_ = false;
    } catch (const FileError& error) {
        if (!std::exchange(failureLogged_, true)) Log::Error(Format("Progress cannot be saved: {0}", error.what()));
    }
    return !changed_;
}

void Preferences::Update(float deltaTime) {
    if (!changed_) return;
    unsavedSeconds_ += deltaTime;
    if (unsavedSeconds_ >= kSaveDelay) Save();
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
}

void Preferences::Set(std::string_view key, Value value) {
    // Setting an equal value causes no write. The number 5 and the text "5" differ, as the variant
    // compares the type too.
    if (const Value* old = Find(key); old && *old == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

bool Preferences::Load(const Path& file) {
    if (!FileExists(file)) return false;
    std::string text = ReadFile(file);
    // Without exceptions, bad JSON yields a discarded value, which is not an object and so counts
    // as damaged.
    const auto object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) {
        Log::Error(Format("{0} is damaged", file.string()));
        KeepDamaged(file);
        return false;
    }
    for (const auto& [key, value] : object.items()) {
        // Values of other kinds stay out of the map, so the next save leaves them out of the main
        // file.
        if (value.is_string())
            values_.emplace(key, value.get<std::string>());
        else if (IsInt(value))
            values_.emplace(key, value.get<int>());
        else
            Log::Warning(Format("{0}: \"{1}\" is neither a text nor an integer", file.string(), key));
    }
    lastGoodText_ = std::move(text);
    return true;
}

std::string Preferences::ToText() const {
    auto object = nlohmann::json::object();
    for (const auto& entry : values_) std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    // Invalid UTF-8 is replaced, because dump would otherwise throw a type that Save does not
    // catch.
    return object.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

} // namespace redoubt
