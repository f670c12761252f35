/*
 * Runs a fetch on a CallQueue for its timing alone, drops the answer, and calls the caller's step
 * from BeginFrame.
 */
#include "platform/services/ConnectionProbe.h"

#include <utility>

#include "platform/Log.h"
#include "platform/services/backend/BackendTypes.h"

namespace dunkora {
namespace {

constexpr std::chrono::seconds kTimeout{5};

}  // namespace

ConnectionProbe::ConnectionProbe(std::string address, Delivery delivery) : address_(std::move(address)) {
    if (address_.empty()) return;
    http_.emplace(kTimeout);
    calls_.emplace(delivery);
}

ConnectionProbe::~ConnectionProbe() {
    // Must come before the members go: calls_ is destroyed first and joins a thread that may still
    // be fetching through http_.
    if (http_) http_->Abort();
}

void ConnectionProbe::Check(std::function<void()> then) {
    if (!calls_) return then();
    const auto fetch = [this] {
        try {
            http_->Get(address_);
        } catch (const BackendError& error) {
            Log::Debug("Connection probe: {}", error.what());
        }
    };
    calls_->Post(fetch, std::move(then));
}

void ConnectionProbe::BeginFrame() {
    if (calls_) calls_->Deliver();
}

}  // namespace dunkora
