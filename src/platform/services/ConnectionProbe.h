#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Services.h"
#include "platform/services/CallQueue.h"
#include "platform/services/backend/HttpClient.h"

namespace dunkora {

/// Fetches one web address, to give the connection time to come up before something depends on it.
class ConnectionProbe final : public Service {
public:
    ConnectionProbe(std::string address, Delivery delivery);
    ~ConnectionProbe() override;

    /// Calls `then` when the fetch has ended, however it ended. Without an address that is at once.
    void Check(std::function<void()> then);

    void BeginFrame() override;

private:
    const std::string address_;
    // Both are there only with an address.
    std::optional<HttpClient> http_;
    std::optional<CallQueue> calls_;
};

}  // namespace dunkora
