/*
 * Keeps a profile's settings in memory and hands changes to a writer in batches. Reads are
 * answered from `values_`, loaded once from the save file. Each change that makes a difference
 * goes both there and into `frameChanges_`, so a read sees it at once, while the writer gets it
 * when the frame ends, on a flush or on destruction.
 */
#include "platform/storage/Preferences.h"

#include <set>
#include <utility>

#include "platform/storage/SaveFile.h"
#include "platform/storage/SaveWriter.h"

namespace dunkora {
namespace {

/// Filled before `main`, and only read after.
std::set<std::string_view, std::less<>>& DeclaredTextKeys() {
    // Built on first use, so a key declared during another source file's static initialization
    // finds it ready.
    static std::set<std::string_view, std::less<>> keys;
    return keys;
}

}  // namespace

TextKey TextKey::Declare(const char* name) {
    // The set keeps a view, not a copy, so `name` must last as long as the program, as a literal
    // does.
    DeclaredTextKeys().insert(name);
    return TextKey(name);
}

bool TextKey::IsDeclared(std::string_view name) {
    return DeclaredTextKeys().contains(name);
}

Preferences::Preferences(const std::filesystem::path& profileFolder)
    : file_(std::make_unique<SaveFile>(profileFolder)),
      values_(file_->Load()),
      writer_(std::make_unique<SaveWriter>(*file_)) {}

Preferences::~Preferences() {
    writer_->Submit(std::move(frameChanges_));
}

const PreferenceValue* Preferences::Find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    // `std::get_if` gives null for a null pointer as well as for another type, so a missing key
    // and a mistyped one both yield the fallback.
    const auto* value = std::get_if<int>(Find(key));
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

std::string Preferences::GetString(TextKey key, std::string_view fallback) const {
    const PreferenceValue* value = Find(key.Name());
    // A number held under a text key is given as its digits: 42 reads as "42", not as the
    // fallback.
    if (const auto* number = std::get_if<int>(value)) return std::to_string(*number);
    return GetString(key.Name(), fallback);
}

std::vector<int> Preferences::GetIntArray(std::string_view key) const {
    const auto* values = std::get_if<std::vector<int>>(Find(key));
    return values ? *values : std::vector<int>();
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::SetIntArray(std::string_view key, std::vector<int> values) {
    Set(key, std::move(values));
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    // Values of different types are unequal, so replacing 5 with "5" still counts as a change.
    if (const auto* held = Find(key); held && *held == value) return;
    frameChanges_.values.insert_or_assign(std::string(key), value);
    values_.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
    const std::string name(key);
    if (values_.erase(name) > 0) frameChanges_.values.insert_or_assign(name, std::nullopt);
}

void Preferences::DeleteAll() {
    values_.clear();
    // Drops the frame's earlier changes; those set after this are kept beside `clearFirst`.
    frameChanges_ = {.clearFirst = true, .values = {}};
}

const std::optional<std::filesystem::path>& Preferences::UnreadableSave() const {
    return file_->SetAsideAs();
}

bool Preferences::IsSavingFailing() const {
    return writer_->IsFailing();
}

WriteTrouble Preferences::SavingTrouble() const {
    return writer_->Trouble();
}

void Preferences::EndFrame() {
    // Moving alone would leave `clearFirst` set, and the next frame would clear everything again.
    if (!frameChanges_.Empty()) writer_->Submit(std::exchange(frameChanges_, {}));
}

void Preferences::Flush() {
    EndFrame();
    writer_->Flush();
}

}  // namespace dunkora
