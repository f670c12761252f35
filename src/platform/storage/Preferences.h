#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Services.h"
#include "platform/storage/PreferenceValue.h"
#include "platform/storage/WriteTrouble.h"

namespace dunkora {

class SaveFile;
class SaveWriter;

/// The name of a preference that holds a text, such as a name or an id. It is stored as a text even when it is all
/// digits, and read as one even where an earlier version of the game stored it as a number. The compiler refuses it
/// where a number is read or written.
class TextKey {
public:
    /// For a name made up as the game runs, such as a player's.
    constexpr explicit TextKey(std::string_view name) : name_(name) {}
    /// For the one definition of a key, at namespace scope or as a static member: from the program's start,
    /// `IsDeclared` knows it, so a value from elsewhere, such as the back-end, is stored in it as a text.
    static TextKey Declare(const char* name);
    static bool IsDeclared(std::string_view name);

    constexpr std::string_view Name() const { return name_; }

private:
    std::string_view name_;
};

/// The durable key-value store of one profile. A key holds an integer, a text or an array of integers; asked for
/// another kind, it reads as absent. Reads come from memory. One frame's writes reach the disk together or not at all.
class Preferences : public Service {
public:
    /// Throws std::runtime_error, with a line fit for the user, if the folder is unusable or open in another copy.
    explicit Preferences(const std::filesystem::path& profileFolder);
    ~Preferences() override;

    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// The text, or the digits of a number that an earlier version stored there.
    std::string GetString(TextKey key, std::string_view fallback = {}) const;
    std::vector<int> GetIntArray(std::string_view key) const;
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    /// Whatever the key holds, or null. Valid until the next write.
    const PreferenceValue* Find(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void SetString(TextKey key, std::string_view value) { SetString(key.Name(), value); }
    void SetIntArray(std::string_view key, std::vector<int> values);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Where the previous save was moved to, if this launch found it unreadable.
    const std::optional<std::filesystem::path>& UnreadableSave() const;
    /// True from a failed write until a retry succeeds.
    bool IsSavingFailing() const;
    /// Why the latest write failed, or None.
    WriteTrouble SavingTrouble() const;

    /// Hands the frame's writes to the writer thread.
    void EndFrame() override;
    /// Commits at once and waits for the disk.
    void Flush();

private:
    void Set(std::string_view key, PreferenceValue value);

    std::unique_ptr<SaveFile> file_;
    PreferenceMap values_;
    PreferenceChanges frameChanges_;
    std::unique_ptr<SaveWriter> writer_;
};

}  // namespace dunkora
