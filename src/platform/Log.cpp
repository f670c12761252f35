/*
 * Writes log lines to standard error and keeps the distinct errors until TakeErrors collects them.
 * All calls share one journal, created on first use. Debug lines and warnings pass through a level
 * filter, while errors are checked against the kept list under a mutex.
 */
#include "platform/Log.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace dunkora {
namespace {

// Once this many are kept, further errors are neither printed nor stored until TakeErrors empties
// the list.
constexpr std::size_t kMaxKeptErrors = 100;

struct Journal {
    Journal() {
        logger.set_pattern("[%T.%e] %l: %v");
        logger.set_level(spdlog::level::warn);
    }

    spdlog::logger logger{"dunkora", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    std::mutex mutex;
    std::vector<std::string> errors;
};

Journal& TheJournal() {
    static Journal journal;
    return journal;
}

}  // namespace

void Log::SetVerbose(bool verbose) {
    TheJournal().logger.set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
}

std::vector<std::string> Log::TakeErrors() {
    const std::lock_guard lock(TheJournal().mutex);
    // Emptying the list also lets an error that was already reported be printed again.
    return std::exchange(TheJournal().errors, {});
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    Journal& journal = TheJournal();
    if (level != Level::Error) {
        const auto severity = level == Level::Debug ? spdlog::level::debug : spdlog::level::warn;
        // The level is checked first to spare the formatting of a line that would not be shown.
        if (journal.logger.should_log(severity)) journal.logger.log(severity, fmt::vformat(format, args));
        return;
    }
    // A fault in a per-frame callback comes back sixty times a second; say it once.
    std::string line = fmt::vformat(format, args);
    // Held across the search, the print and the insertion, so that two threads with the same error
    // print it once.
    const std::lock_guard lock(journal.mutex);
    if (journal.errors.size() >= kMaxKeptErrors || std::ranges::count(journal.errors, line) > 0) return;
    journal.logger.error(line);
    journal.errors.push_back(std::move(line));
}

}  // namespace dunkora
