#pragma once

#include <functional>
#include <memory>

#include "platform/scene/Services.h"
#include "platform/services/CallQueue.h"
#include "platform/services/backend/BackendTransport.h"

namespace dunkora {

/// The game's back-end client. Every call returns at once; its answer or its error is handed over on the main thread
/// at the start of a later frame, in the order of the calls. Nothing is retried.
class Backend : public Service {
public:
    template <class Answer>
    using OnAnswer = std::function<void(const Answer&)>;
    using OnDone = std::function<void()>;
    using OnError = std::function<void(const BackendError&)>;
    using UtcClock = std::function<std::int64_t()>;

    /// Without a transport the back-end is out of reach, and every call fails with `kNoConnection`.
    Backend(std::unique_ptr<BackendTransport> transport, UtcClock clock, Delivery delivery);
    ~Backend() override;

    /// True from the answer to a successful login until the game ends.
    bool IsLoggedIn() const { return !sessionTicket_.empty(); }

    void Login(LoginRequest request, OnAnswer<LoginResult> onAnswer, OnError onError);
    void UpdateUserData(TextTable entries, OnDone onDone, OnError onError);
    void UpdateStatistic(std::string name, int value, OnDone onDone, OnError onError);
    void UpdateDisplayName(std::string name, OnDone onDone, OnError onError);
    /// Answers UTC seconds.
    void GetTime(OnAnswer<std::int64_t> onAnswer, OnError onError);
    void GetLeaderboard(LeaderboardQuery query, int startPosition, OnAnswer<Leaderboard> onAnswer, OnError onError);
    void GetLeaderboardAroundPlayer(LeaderboardQuery query, std::string accountId, OnAnswer<Leaderboard> onAnswer,
                                    OnError onError);

    void BeginFrame() override { calls_.Deliver(); }

private:
    template <class Operation, class Handler, class... Args>
    void Send(Operation operation, Handler onAnswer, OnError onError, Args... args);

    std::unique_ptr<BackendTransport> transport_;
    UtcClock clock_;
    std::string sessionTicket_;
    CallQueue calls_;
};

}  // namespace dunkora
