/*
 * Runs model tests on a launched app whose analytics are replaced by a recorder, so that a test
 * can read the events as lines of text.
 */
#include "support/ModelTest.h"

#include <memory>
#include <utility>

#include "platform/services/Analytics.h"

namespace dunkora {
namespace {

class RecordingAnalytics final : public Analytics {
public:
    explicit RecordingAnalytics(std::vector<std::string>& events) : events_(events) {}

    void LogEvent(std::string_view name, const Parameters& parameters) override {
        // An event "buy" with item 3 becomes "buy item:3".
        std::string& line = events_.emplace_back(name);
        for (const auto& [key, value] : parameters) line += ' ' + key + ':' + value;
    }

private:
    std::vector<std::string>& events_;
};

}  // namespace

void ModelTest::Relaunch(std::int64_t clock) {
    Close();
    options.clock = clock;
    LaunchInto();
    Frame();
    // The recorder goes in after the first frame, so events sent during the launch itself are not
    // recorded.
    Services::Provide<Analytics>(std::make_unique<RecordingAnalytics>(events_));
}

void ModelTest::LoadScene(const std::string& name, std::function<void()> build) {
    Scene::Register(name, std::move(build));
    Scene::Load(name);
    Frame();
}

// Empties the list, so the next call returns only newer events.
std::vector<std::string> ModelTest::TakeEvents() {
    return std::exchange(events_, {});
}

}  // namespace dunkora
