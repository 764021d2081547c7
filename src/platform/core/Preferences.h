#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace redoubt {

class FolderLock;

/// Strings and integers by key, kept in `prefs.json` in the data folder. Changes reach the disk within a second, at
/// `Save` and at destruction. The previous good copy is kept beside the file and stands in when it is damaged.
class Preferences {
public:
    /// A store that is never written anywhere.
    Preferences();
    /// Creates the folder if need be and holds it while the store lives. Throws FileError when another game does.
    explicit Preferences(const std::filesystem::path& dataFolder);
    ~Preferences();

    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(std::string_view key) const;
    /// A key that holds the other type reads as absent.
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    int GetInt(std::string_view key, int defaultValue = 0) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);

    /// Writes pending changes now. On failure the old file stays, the changes stay pending, and the error is logged
    /// once until a write succeeds again.
    bool Save();
    /// Once per frame, with the unscaled frame time in seconds.
    void Update(float deltaTime);

    /// Where the game keeps its files. Empty for a store that is never written.
    const std::filesystem::path& DataFolder() const { return folder_; }

private:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    bool Load(const std::filesystem::path& file);
    std::string ToText() const;

    std::filesystem::path folder_;
    std::unique_ptr<FolderLock> lock_;
    Values values_;
    std::string lastGoodText_; ///< What was last read or written whole; the next save makes it the backup.
    float unsavedSeconds_ = 0.0f;
    bool changed_ = false;
    bool failureLogged_ = false;
};

} // namespace redoubt
