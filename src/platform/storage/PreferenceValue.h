#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dunkora {

using PreferenceValue = std::variant<int, std::string, std::vector<int>>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// Writes that have not reached the disk yet, and are to reach it together.
struct PreferenceChanges {
    bool clearFirst = false;
    /// No value means that the key is deleted.
    std::map<std::string, std::optional<PreferenceValue>> values;

    bool Empty() const { return !clearFirst && values.empty(); }

    void Append(PreferenceChanges later) {
        if (later.clearFirst) *this = {.clearFirst = true, .values = {}};
        for (auto& [key, value] : later.values) values.insert_or_assign(key, std::move(value));
    }
};

}  // namespace dunkora
