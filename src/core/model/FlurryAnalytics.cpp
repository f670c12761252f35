/*
 * Turns name and value pairs into the analytics service's parameters and passes them on unchanged.
 * The screen and purchase variants read four career figures at the moment of the call, place them
 * between the caller's own parameters, and both end in LogEvent.
 */
#include "core/model/FlurryAnalytics.h"

#include <utility>

#include "career/model/Tournaments.h"
#include "core/model/Stats.h"
#include "platform/services/Analytics.h"

namespace dunkora {
namespace {

// Takes the first list by value so that it can grow in place and be returned. Repeated names are
// all kept, in order.
EventParams Join(EventParams first, const EventParams& second, const EventParams& third) {
    first.insert(first.end(), second.begin(), second.end());
    first.insert(first.end(), third.begin(), third.end());
    return first;
}

}  // namespace

void FlurryAnalytics::LogEvent(std::string_view eventId, const EventParams& keyVals) {
    Analytics::Parameters parameters;
    for (const auto& [name, value] : keyVals) parameters.emplace_back(name, value);
    Use<Analytics>().LogEvent(eventId, parameters);
}

void FlurryAnalytics::LogScreenEvent(std::string_view eventId, EventParams before, const EventParams& after) {
    const EventParams career{{"num_wins", Stats::GetNumWins()},
                             {"num_losses", Stats::GetNumLosses()},
                             {"current_tour", Tournaments::GetCurrentTournamentNum()},
                             {"sessions", Stats::GetNumSessions()}};
    LogEvent(eventId, Join(std::move(before), career, after));
}

void FlurryAnalytics::LogPurchaseEvent(std::string_view eventId, EventParams before, const EventParams& after) {
    // The same figures as in a screen event, but under other names and in another order, so the
    // two lists can't be merged without changing the events.
    const EventParams career{{"sessions", Stats::GetNumSessions()},
                             {"wins", Stats::GetNumWins()},
                             {"losses", Stats::GetNumLosses()},
                             {"currentTournament", Tournaments::GetCurrentTournamentNum()}};
    LogEvent(eventId, Join(std::move(before), career, after));
}

}  // namespace dunkora
