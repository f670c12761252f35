/*
 * Keeps each profile's achievement steps in a database and answers through callbacks. Every read
 * and write is wrapped by `Post` and handed to the call queue, and `BeginFrame` delivers the
 * answers. Signing in is a trial read of the progress.
 */
#include "platform/services/LocalSocial.h"

#include <limits>

#include "platform/Log.h"
#include "platform/storage/DataFolder.h"

namespace dunkora {
namespace {

// `Unlock` and `Increment` both need the primary key: it is the conflict that tells them a row
// exists.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS achievements (profile TEXT, id TEXT, steps INTEGER NOT NULL, PRIMARY KEY (profile, id));
)";
/// Without steps so far: the store is laid out as the first version laid it out.
constexpr StoreLayout kLayout(kSchema);

/// The name is offered as the team's, for which "default" would be a poor start.
constexpr const char* kDefaultProfileName = "Rookies";

}  // namespace

LocalSocial::LocalSocial(const std::filesystem::path& dataFolder, std::string profile, Delivery delivery)
    : profile_(std::move(profile)), database_(dataFolder / "social.db", kLayout), calls_(delivery) {}

// An exception ends in the log, so `then` is not told of it; `LoadProgress` shows a failure by
// leaving its answer empty.
void LocalSocial::Post(std::function<void()> work, std::function<void()> then) {
    auto guarded = [work = std::move(work)] {
        try {
            work();
        } catch (const std::exception& error) {
            Log::Warn("The achievements are out of reach: {}", error.what());
        }
    };
    calls_.Post(std::move(guarded), std::move(then));
}

void LocalSocial::SignIn(std::function<void(bool)> onAnswer) {
    // Signing in is no use unless the achievements can be reached.
    LoadProgress([this, onAnswer = std::move(onAnswer)](const std::optional<Progress>& progress) {
        if (progress) user_ = User{profile_, profile_ == kDefaultProfile ? kDefaultProfileName : profile_};
        onAnswer(progress.has_value());
    });
}

void LocalSocial::Unlock(std::string achievementId) {
    Post([this, id = std::move(achievementId)] {
        // A row that exists is left alone, so an achievement with 5 steps keeps 5.
        database_->Run("INSERT OR IGNORE INTO achievements VALUES (?, ?, 1)", profile_, id);
    });
}

void LocalSocial::Increment(std::string achievementId, int steps) {
    if (steps <= 0) return;
    Post([this, id = std::move(achievementId), steps] {
        // The sum is capped in SQL so that it still fits the `int` that `LoadProgress` casts it
        // to: 2147483640 plus 10 is stored as 2147483647.
        database_->Run(
            "INSERT INTO achievements VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET steps = min(steps + ?3, ?4)",
            profile_, id, steps, std::numeric_limits<int>::max());
    });
}

void LocalSocial::LoadProgress(std::function<void(const std::optional<Progress>&)> onAnswer) {
    // Shared by both closures and set only after the last row, so a read that breaks off gives
    // nothing rather than a part. A profile without achievements gives an empty map, which counts
    // as success.
    const auto answer = std::make_shared<std::optional<Progress>>();
    auto read = [this, answer] {
        Progress progress;
        for (auto rows = database_->Query("SELECT id, steps FROM achievements WHERE profile = ?", profile_);
             rows.Next();) {
            progress[rows.Text(0)] = static_cast<int>(rows.Integer(1));
        }
        *answer = std::move(progress);
    };
    Post(std::move(read), [answer, onAnswer = std::move(onAnswer)] { onAnswer(*answer); });
}

}  // namespace dunkora
