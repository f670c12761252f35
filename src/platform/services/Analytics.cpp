/*
 * Writes each event to the debug log as one line, such as "level_up level:3 mode:solo" after the
 * prefix.
 */
#include "platform/services/Analytics.h"

#include <fmt/core.h>

#include "platform/Log.h"

namespace dunkora {

void Analytics::LogEvent(std::string_view name, const Parameters& parameters) {
    std::string line(name);
    for (const auto& [key, value] : parameters) line += fmt::format(" {}:{}", key, value);
    Log::Debug("Analytics: {}", line);
}

}  // namespace dunkora
