/*
 * Sends events to the analytics service with the spaces taken out of their names, keys and values,
 * and sends the session start event when the component awakes. LogEvent is static and fetches the
 * service itself, so sending needs no instance.
 */
#include "core/model/AnalyticsManager.h"

#include <string>

#include "core/model/Singleton.h"
#include "platform/Log.h"

namespace dunkora {
namespace {

// Only the space character goes: "Level Up" becomes "LevelUp", while tabs and line breaks stay.
std::string WithoutBlanks(std::string_view text) {
    std::string kept(text);
    std::erase(kept, ' ');
    return kept;
}

}  // namespace

void AnalyticsManager::Awake() {
    BecomeSingleton(*this);
    Init();
}

void AnalyticsManager::Init() {
    LogEvent(START);
    Log::Debug("Call reporter initialize");
}

void AnalyticsManager::LogEvent(std::string_view eventName, const Analytics::Parameters& eventParameters) {
    // An event with parameters is written out in full, as given, before its blanks go.
    if (!eventParameters.empty()) {
        Log::Debug("LogEvent: {}", eventName);
        std::string listed;
        for (const auto& [key, value] : eventParameters) listed += key + ":" + value + ",\n";
        Log::Debug("{}", listed);
    }
    Analytics::Parameters parameters;
    for (const auto& [key, value] : eventParameters) parameters.emplace_back(WithoutBlanks(key), WithoutBlanks(value));
    Use<Analytics>().LogEvent(WithoutBlanks(eventName), parameters);
}

}  // namespace dunkora
