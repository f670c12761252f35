#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace dunkora {

/// One "name:value" parameter of an event.
struct EventParam {
    template <class Value>
    EventParam(std::string_view key, const Value& shown) : name(key), value(fmt::format("{}", shown)) {}
    EventParam(std::string_view key, bool flag) : EventParam(key, flag ? "True" : "False") {}

    std::string name;
    std::string value;
};

using EventParams = std::vector<EventParam>;

/// The facade for gameplay and economy events. They are written to the debug log and never leave the machine.
///
///     FlurryAnalytics::LogEvent("OPENED_DAILY_BAG", {{"sessions", Stats::GetNumSessions()}, {"num", kind}});
class FlurryAnalytics {
public:
    static void LogEvent(std::string_view eventId, const EventParams& keyVals = {});

    /// An event with "num_wins", "num_losses", "current_tour" and "sessions" between its own parameters, as the
    /// screens send it.
    static void LogScreenEvent(std::string_view eventId, EventParams before = {}, const EventParams& after = {});
    /// An event with "sessions", "wins", "losses" and "currentTournament" between its own parameters, as purchases
    /// send it.
    static void LogPurchaseEvent(std::string_view eventId, EventParams before, const EventParams& after = {});
};

}  // namespace dunkora
