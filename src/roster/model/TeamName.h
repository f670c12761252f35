#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dunkora {

/// The name of the user's team, which is also the user's display name online.
class TeamName {
public:
    // In characters, not bytes.
    static constexpr int kMinLength = 3;
    static constexpr int kMaxLength = 15;

    /// In upper case; empty while the team has no name.
    static std::string GetTeamName();
    static bool HasTeamName();

    /// Stores the name, trimmed and with its case kept. False, with nothing stored, when it is too short or too long.
    static bool SetTeamName(std::string_view name);
    /// The name as `SetTeamName` would store it, or nothing when it would be refused.
    static std::optional<std::string> Validate(std::string_view name);
    /// A display name from elsewhere, cut to the longest name allowed.
    static std::string Shorten(std::string_view name);
};

}  // namespace dunkora
