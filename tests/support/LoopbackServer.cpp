/*
 * Serves HTTP/1.1 on one background thread, a single request per connection and one connection at
 * a time. The constructor binds and starts the thread, which accepts, reads, asks the handler and
 * replies. The destructor shuts the listener down, which ends that loop. Connections left without
 * a reply are kept open until then.
 */
#include "support/LoopbackServer.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/text/Strings.h"

namespace dunkora {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";

// False when the other side has closed or the read failed, and then nothing is appended.
bool ReceiveMore(int connection, std::string& received) {
    std::array<char, 4096> buffer;
    const auto count = recv(connection, buffer.data(), buffer.size(), 0);
    if (count > 0) received.append(buffer.data(), count);
    return count > 0;
}

std::optional<LoopbackServer::Request> ReadRequest(int connection) {
    std::string received;
    // The head may come in pieces, so the search covers all that has arrived so far.
    while (received.find(kEndOfHead) == std::string::npos) {
        if (!ReceiveMore(connection, received)) return std::nullopt;
    }
    LoopbackServer::Request request;
    request.head = received.substr(0, received.find(kEndOfHead) + kEndOfHead.size());
    // The second word of a line such as "POST /Client/GetTime HTTP/1.1".
    request.path = Split(request.head, ' ').at(1);
    // The last read may have taken in part of the body, which is kept here. Without a
    // Content-Length no more is awaited.
    request.body = received.substr(request.head.size());
    while (std::ssize(request.body) < ParseInt(request.Header("Content-Length")).value_or(0)) {
        if (!ReceiveMore(connection, request.body)) return std::nullopt;
    }
    return request;
}

}  // namespace

// The name must match in case as well. A missing header gives an empty string.
std::string LoopbackServer::Request::Header(const std::string& name) const {
    for (const auto& line : Split(head, '\n')) {
        if (line.starts_with(name + ":")) return std::string(Trim(line.substr(name.size() + 1)));
    }
    return {};
}

LoopbackServer::LoopbackServer(Handler handler)
    : handler_(std::move(handler)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Port 0 lets the system pick a free one; getsockname then writes it back into `local` for the
    // address.
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* address = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    if (bind(listener_, address, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, address, &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    address_ = fmt::format("http://127.0.0.1:{}", ntohs(local.sin_port));
    // Started last, as the thread uses the handler and the listener at once.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the blocked accept, which then fails and ends the loop. The listener is closed only
    // after the join, so its number cannot be reused while the thread still accepts on it.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
    for (const int connection : leftWaiting_) close(connection);
}

void LoopbackServer::Serve() {
    for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
        const auto request = ReadRequest(connection);
        const auto reply = request ? handler_(*request) : std::nullopt;
        if (!reply) {
            // Kept open, so the client meets silence and not a closed connection.
            leftWaiting_.push_back(connection);
            continue;
        }
        const auto text = fmt::format("HTTP/1.1 {} \r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                      reply->status, reply->body.size(), reply->body);
        // Without the flag, a client that has hung up would end the process with SIGPIPE.
        send(connection, text.data(), text.size(), MSG_NOSIGNAL);
        close(connection);
    }
}

}  // namespace dunkora
