#pragma once

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace dunkora {

/// Just enough of an HTTP server to test against, on a free port of 127.0.0.1.
class LoopbackServer {
public:
    struct Request {
        std::string path;
        std::string head;
        std::string body;

        std::string Header(const std::string& name) const;
    };
    struct Reply {
        int status = 200;
        std::string body;
    };
    /// Runs on the server's thread. Without a reply the client is left waiting.
    using Handler = std::function<std::optional<Reply>(const Request&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    const std::string& Address() const { return address_; }

private:
    void Serve();

    Handler handler_;
    int listener_;
    std::string address_;
    std::vector<int> leftWaiting_;
    std::thread thread_;
};

}  // namespace dunkora
