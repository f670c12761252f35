#pragma once

#include <atomic>

#include <nlohmann/json_fwd.hpp>

#include "platform/services/backend/EmbeddedTransport.h"
#include "support/LoopbackServer.h"

namespace dunkora {

/// Plays the hosted back-end over loopback: its wire format in front of an embedded one.
class HostedBackend {
public:
    explicit HostedBackend(const std::filesystem::path& folder);

    const std::string& Address() const { return server_.Address(); }

    std::atomic<std::int64_t> utcSeconds = 0;

private:
    LoopbackServer::Reply Answer(const LoopbackServer::Request& request);
    nlohmann::json Call(const std::string& name, const CallContext& call, const nlohmann::json& body);

    EmbeddedTransport store_;
    LoopbackServer server_;
};

}  // namespace dunkora
