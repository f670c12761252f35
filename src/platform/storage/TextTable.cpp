/*
 * Flattens a JSON file into a map of texts, recursing into inner objects and joining names with
 * dots. A missing, oversized or malformed file gives an empty table, whereas a lack of file
 * handles throws.
 */
#include "platform/storage/TextTable.h"

#include <cerrno>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/storage/Assets.h"

namespace dunkora {
namespace {

constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
constexpr int kMaxDepth = 4;

void AddMembers(const nlohmann::json& object, const std::string& prefix, int depth, TextTable& table) {
    for (const auto& [name, value] : object.items()) {
        const std::string key = prefix + name;
        if (value.is_string()) {
            // Later members overwrite earlier ones, and the parser sorts names: given both "a":
            // {"b": "x"} and "a.b": "y", the key "a.b" ends as "y".
            table[key] = value.get<std::string>();
        } else if (value.is_number()) {
            table[key] = value.dump();
        } else if (value.is_boolean()) {
            // The top level has depth 1, so a key has at most four parts, as in "a.b.c.d"; an
            // object below that is logged and skipped.
            table[key] = std::to_string(value.get<bool>() ? 1 : 0);
        } else if (value.is_object() && depth < kMaxDepth) {
            AddMembers(value, key + ".", depth + 1, table);
        } else {
            Log::Warn("Ignoring \"{}\": it holds neither a text nor a number", key);
        }
    }
}

}  // namespace

TextTable ReadTextTable(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return {};
    if (std::filesystem::file_size(file, error) > kMaxFileBytes || error) {
        Log::Warn("Ignoring {}: it is not a file of at most {} bytes", file.string(), kMaxFileBytes);
        return {};
    }
    // Cleared so that an error left by an earlier call is not taken for this one's.
    errno = 0;
    std::ifstream stream(file);
    if (!stream && IsOutOfFileHandles(errno)) throw OutOfFileHandles(file);
    const auto document = nlohmann::json::parse(stream, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (!document.is_object()) {
        Log::Warn("Ignoring {}: it does not hold a JSON object", file.string());
        return {};
    }
    TextTable table;
    AddMembers(document, "", 1, table);
    return table;
}

}  // namespace dunkora
