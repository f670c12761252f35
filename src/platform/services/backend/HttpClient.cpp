#include "platform/services/backend/HttpClient.h"

#include <curl/curl.h>

#include "platform/services/backend/BackendTypes.h"

namespace dunkora {
namespace {

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > HttpClient::kMaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

int StopIfAborted(void* aborted, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return *static_cast<std::atomic<bool>*>(aborted) ? 1 : 0;
}

bool IsOnThisMachine(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return false;
    }
    const std::string name = host;
    curl_free(host);
    return name == "localhost" || name == "127.0.0.1" || name == "[::1]";
}

}  // namespace

HttpClient::HttpClient(std::chrono::milliseconds timeout) : curl_(curl_easy_init(), curl_easy_cleanup) {
    CURL* curl = curl_.get();
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, StopIfAborted);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &aborted_);
}

HttpClient::Response HttpClient::Get(const std::string& url) {
    curl_easy_setopt(curl_.get(), CURLOPT_HTTPGET, 1L);
    return Perform(url, {});
}

HttpClient::Response HttpClient::Post(const std::string& url, const std::vector<std::string>& headers,
                                      const std::string& body) {
    curl_easy_setopt(curl_.get(), CURLOPT_POSTFIELDS, body.c_str());
    return Perform(url, headers);
}

HttpClient::Response HttpClient::Perform(const std::string& url, const std::vector<std::string>& headers) {
    if (aborted_) throw BackendError(BackendError::kNoConnection, "The game is closing");
    const bool isLocal = IsOnThisMachine(url);
    if (!isLocal && !url.starts_with("https://")) {
        throw BackendError(BackendError::kInvalidRequest, "The address must begin with https://");
    }

    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerList(nullptr, curl_slist_free_all);
    for (const auto& header : headers) headerList.reset(curl_slist_append(headerList.release(), header.c_str()));

    Response response;
    CURL* curl = curl_.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOPROXY, isLocal ? "*" : nullptr);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList.get());
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);

    const CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_WRITE_ERROR) throw BackendError(BackendError::kBadAnswer, "The answer is too large");
    if (result != CURLE_OK) throw BackendError(BackendError::kNoConnection, curl_easy_strerror(result));
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

}  // namespace dunkora
