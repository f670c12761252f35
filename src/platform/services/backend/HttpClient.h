#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace dunkora {

/// Blocking HTTP requests over one kept-alive connection. Certificates are checked, redirects are not followed, and
/// unencrypted HTTP is allowed to this machine only. The HTTP library is loaded with the first request; when it cannot
/// be, every request fails as if there were no connection.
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
    /// `body` is null for a GET.
    Response Perform(const std::string& url, const std::vector<std::string>& headers, const std::string* body);

    std::chrono::milliseconds timeout_;
    std::unique_ptr<void, void (*)(void*)> curl_{nullptr, nullptr};
    std::atomic<bool> aborted_ = false;
};

}  // namespace dunkora
