#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace dunkora {

/// Blocking HTTP requests over one kept-alive connection. Certificates are checked, redirects are not followed, and
/// unencrypted HTTP is allowed to this machine only.
class HttpClient {
public:
    struct Response {
        long status = 0;
        std::string body;
    };

    static constexpr std::size_t kMaxBodyBytes = 4 << 20;

    explicit HttpClient(std::chrono::milliseconds timeout);

    // Both throw BackendError when no whole answer comes within the time-out and the size limit.
    Response Get(const std::string& url);
    Response Post(const std::string& url, const std::vector<std::string>& headers, const std::string& body);

    /// From any thread: makes the request in progress, and all later ones, fail.
    void Abort() { aborted_ = true; }

private:
    Response Perform(const std::string& url, const std::vector<std::string>& headers);

    std::unique_ptr<void, void (*)(void*)> curl_;
    std::atomic<bool> aborted_ = false;
};

}  // namespace dunkora
