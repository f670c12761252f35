/*
 * Turns each request into a task for the call queue and brings its outcome back to one of two
 * handlers. The public methods differ only in the transport function and arguments they give to
 * Send. Login also keeps the session ticket from its answer, which later requests carry.
 */
#include "platform/services/Backend.h"

#include <future>
#include <type_traits>

namespace dunkora {
namespace {

/// How long a closing game waits for its last writes to reach a remote back-end.
constexpr std::chrono::seconds kClosingGrace{2};

}  // namespace

Backend::Backend(std::unique_ptr<BackendTransport> transport, UtcClock clock, Delivery delivery)
    : transport_(std::move(transport)), clock_(std::move(clock)), calls_(delivery) {}

Backend::~Backend() {
    // Abort is called only if calls are still unfinished after the grace period and there is a
    // transport to abort.
    if (!calls_.WaitUntilIdle(kClosingGrace) && transport_) transport_->Abort();
}

template <class Operation, class Handler, class... Args>
void Backend::Send(Operation operation, Handler onAnswer, OnError onError, Args... args) {
    // Ticket and time are those of the moment of sending. A request sent before the login answer
    // is delivered still carries the earlier ticket.
    const CallContext call{sessionTicket_, clock_()};
    // The handlers may hold scene references, so they stay on this thread; only plain data crosses to the worker.
    using Answer = std::invoke_result_t<Operation, BackendTransport*, CallContext, Args...>;
    // A packaged task can only be moved, so it is shared to let the closure that runs it be
    // copied. It also catches whatever the operation throws and keeps it for the future.
    auto task = std::make_shared<std::packaged_task<Answer()>>([=, transport = transport_.get()] {
        // Thrown inside the task, so being offline reaches onError by the same road as a failed
        // request, and not the caller of Send.
        if (!transport) throw BackendError(BackendError::kNoConnection, "The game is offline");
        return std::invoke(operation, transport, call, args...);
    });
    auto deliver = [outcome = task->get_future().share(), onAnswer = std::move(onAnswer),
                    onError = std::move(onError)] {
        try {
            // This first call only brings out a stored exception. The answer is fetched again
            // below, outside the try, so that an exception from onAnswer is not taken for a failed
            // request; a shared future allows the second call.
            outcome.get();
        } catch (const BackendError& error) {
            return onError(error);
        } catch (const std::exception& error) {
            // Other standard exceptions are turned into a BackendError with their text, so onError
            // has one type to deal with.
            return onError(BackendError(BackendError::kBadAnswer, error.what()));
        }
        if constexpr (std::is_void_v<Answer>) {
            onAnswer();
        } else {
            onAnswer(outcome.get());
        }
    };
    calls_.Post([task] { (*task)(); }, std::move(deliver));
}

void Backend::Login(LoginRequest request, OnAnswer<LoginResult> onAnswer, OnError onError) {
    auto keepSession = [this, onAnswer = std::move(onAnswer)](const LoginResult& result) {
        // Stored before the handler runs, so that requests the handler sends already carry the new
        // ticket.
        sessionTicket_ = result.sessionTicket;
        onAnswer(result);
    };
    Send(&BackendTransport::Login, std::move(keepSession), std::move(onError), std::move(request));
}

void Backend::UpdateUserData(TextTable entries, OnDone onDone, OnError onError) {
    Send(&BackendTransport::UpdateUserData, std::move(onDone), std::move(onError), std::move(entries));
}

void Backend::UpdateStatistic(std::string name, int value, OnDone onDone, OnError onError) {
    Send(&BackendTransport::UpdateStatistic, std::move(onDone), std::move(onError), std::move(name), value);
}

void Backend::UpdateDisplayName(std::string name, OnDone onDone, OnError onError) {
    Send(&BackendTransport::UpdateDisplayName, std::move(onDone), std::move(onError), std::move(name));
}

void Backend::GetTime(OnAnswer<std::int64_t> onAnswer, OnError onError) {
    Send(&BackendTransport::GetTime, std::move(onAnswer), std::move(onError));
}

void Backend::GetLeaderboard(LeaderboardQuery query, int startPosition, OnAnswer<Leaderboard> onAnswer,
                             OnError onError) {
    Send(&BackendTransport::GetLeaderboard, std::move(onAnswer), std::move(onError), std::move(query), startPosition);
}

void Backend::GetLeaderboardAroundPlayer(LeaderboardQuery query, std::string accountId, OnAnswer<Leaderboard> onAnswer,
                                         OnError onError) {
    Send(&BackendTransport::GetLeaderboardAroundPlayer, std::move(onAnswer), std::move(onError), std::move(query),
         std::move(accountId));
}

}  // namespace dunkora
