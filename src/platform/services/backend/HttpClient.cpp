/*
 * Sends one blocking request at a time through libcurl, which is opened at run time and called
 * through function pointers. Perform refuses an aborted client, loads the library, checks the
 * address, and then sets the request's own options on a handle that Connect creates once and
 * keeps. Two callbacks run during the transfer: one collects the body up to a limit, the other
 * watches the abort flag. Failures leave as BackendError, but an HTTP error status is an ordinary
 * response for the caller to judge.
 */
#include "platform/services/backend/HttpClient.h"

#include <curl/curl.h>

#include "platform/Log.h"
#include "platform/SharedLibrary.h"
#include "platform/services/backend/BackendTypes.h"

namespace dunkora {
namespace {

/// libcurl and the libraries it needs in turn are some 27 more to load at every start, for a hosted back-end that
/// most launches never speak to. So they are loaded with the first request.
struct Curl {
    // Must stay the first member: members are initialised in the order of declaration, and the
    // pointers below are looked up in it.
    SharedLibrary library{"libcurl.so.4"};
    decltype(&curl_easy_init) easyInit = library.Find("curl_easy_init");
    decltype(&curl_easy_cleanup) easyCleanup = library.Find("curl_easy_cleanup");
    decltype(&curl_easy_setopt) setOption = library.Find("curl_easy_setopt");
    decltype(&curl_easy_perform) perform = library.Find("curl_easy_perform");
    decltype(&curl_easy_getinfo) getInfo = library.Find("curl_easy_getinfo");
    decltype(&curl_easy_strerror) describe = library.Find("curl_easy_strerror");
    decltype(&curl_slist_append) appendHeader = library.Find("curl_slist_append");
    decltype(&curl_slist_free_all) freeHeaders = library.Find("curl_slist_free_all");
    decltype(&curl_url) newUrl = library.Find("curl_url");
    decltype(&curl_url_cleanup) freeUrl = library.Find("curl_url_cleanup");
    decltype(&curl_url_set) setUrl = library.Find("curl_url_set");
    decltype(&curl_url_get) getUrlPart = library.Find("curl_url_get");
    decltype(&curl_free) free = library.Find("curl_free");

    Curl() {
        if (!library.IsLoaded()) Log::Warn("The hosted back-end cannot be reached: {}", library.Problem());
    }
};

/// Throws BackendError when the library cannot be loaded; it is tried once a launch.
const Curl& LoadCurl() {
    // The check stands outside the constructor on purpose: had the constructor thrown, the static
    // would count as not yet built and the next request would load the library again.
    static const Curl curl;
    if (!curl.library.IsLoaded()) throw BackendError(BackendError::kNoConnection, curl.library.Problem());
    return curl;
}

// Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which Perform reports
// as too large. With 4,194,000 bytes held, a piece of 400 would pass the limit of 4,194,304 and is
// refused whole.
std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > HttpClient::kMaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

// A result other than 0 makes libcurl end the transfer, which Perform then reports as
// kNoConnection.
int StopIfAborted(void* aborted, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return *static_cast<std::atomic<bool>*>(aborted) ? 1 : 0;
}

// libcurl's own parser picks out the host, so a port, a user name or a path cannot be mistaken for
// it. The match is exact: a longer name that starts with localhost is not local, and neither is an
// address that fails to parse.
bool IsOnThisMachine(const Curl& library, const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(library.newUrl(), library.freeUrl);
    char* host = nullptr;
    if (library.setUrl(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        library.getUrlPart(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return false;
    }
    // Copied first, because the text belongs to libcurl and is freed on the next line.
    const std::string name = host;
    library.free(host);
    return name == "localhost" || name == "127.0.0.1" || name == "[::1]";
}

/// The connection is opened with the first request, once the library is loaded.
CURL* Connect(const Curl& library, std::unique_ptr<void, void (*)(void*)>& connection,
              std::chrono::milliseconds timeout, std::atomic<bool>& aborted) {
    // The options below stay on the handle between requests, so they are set just once. Reusing
    // the handle is also what lets libcurl keep the connection open.
    if (connection) return connection.get();
    connection = {library.easyInit(), library.easyCleanup};
    CURL* curl = connection.get();
    if (!curl) throw BackendError(BackendError::kNoConnection, "The HTTP library cannot start");
    library.setOption(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Keeps libcurl from using signals for its time-outs, which would be unsound in a program with
    // several threads.
    library.setOption(curl, CURLOPT_NOSIGNAL, 1L);
    library.setOption(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    library.setOption(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    library.setOption(curl, CURLOPT_WRITEFUNCTION, AppendToBody);
    // libcurl calls the progress function only when this is 0; without it Abort would not stop a
    // running transfer.
    library.setOption(curl, CURLOPT_NOPROGRESS, 0L);
    library.setOption(curl, CURLOPT_XFERINFOFUNCTION, StopIfAborted);
    // The handle keeps this pointer. It stays good because a client with an atomic member can be
    // neither copied nor moved.
    library.setOption(curl, CURLOPT_XFERINFODATA, &aborted);
    return curl;
}

}  // namespace

HttpClient::HttpClient(std::chrono::milliseconds timeout) : timeout_(timeout) {}

HttpClient::Response HttpClient::Get(const std::string& url) {
    return Perform(url, {}, nullptr);
}

HttpClient::Response HttpClient::Post(const std::string& url, const std::vector<std::string>& headers,
                                      const std::string& body) {
    return Perform(url, headers, &body);
}

HttpClient::Response HttpClient::Perform(const std::string& url, const std::vector<std::string>& headers,
                                         const std::string* body) {
    // Nothing clears the flag, so an aborted client stays that way. An abort after this check is
    // caught by StopIfAborted.
    if (aborted_) throw BackendError(BackendError::kNoConnection, "The game is closing");
    const Curl& library = LoadCurl();
    const bool isLocal = IsOnThisMachine(library, url);
    // The library speaks many other protocols, none of which should carry a ticket to a local port.
    if (!url.starts_with("https://") && !(isLocal && url.starts_with("http://"))) {
        throw BackendError(BackendError::kInvalidRequest, "The address must begin with https://");
    }

    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerList(nullptr, library.freeHeaders);
    for (const auto& header : headers) headerList.reset(library.appendHeader(headerList.release(), header.c_str()));

    Response response;
    CURL* curl = Connect(library, curl_, timeout_, aborted_);
    // The method is chosen anew each time, or a GET would repeat the POST before it. libcurl does
    // not copy the body, which has to live until the transfer ends.
    if (body)
        library.setOption(curl, CURLOPT_POSTFIELDS, body->c_str());
    else
        library.setOption(curl, CURLOPT_HTTPGET, 1L);
    library.setOption(curl, CURLOPT_URL, url.c_str());
    // "*" bypasses any proxy, which could not reach this machine's own ports; null undoes that for
    // the next remote address.
    library.setOption(curl, CURLOPT_NOPROXY, isLocal ? "*" : nullptr);
    // With no headers this is null, which also takes the previous request's ticket off the handle.
    library.setOption(curl, CURLOPT_HTTPHEADER, headerList.get());
    library.setOption(curl, CURLOPT_WRITEDATA, &response.body);

    const CURLcode result = library.perform(curl);
    if (result == CURLE_WRITE_ERROR) throw BackendError(BackendError::kBadAnswer, "The answer is too large");
    if (result != CURLE_OK) throw BackendError(BackendError::kNoConnection, library.describe(result));
    library.getInfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

}  // namespace dunkora
