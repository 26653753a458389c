/*
 * Joins the listener, the router, the accounts and the content into one server. HTTP requests,
 * handshakes and socket frames each become a Request and go through Answer, which applies injected
 * faults, turns exceptions into a server error, stamps the time and raises OnAnswered. Sockets are
 * held weakly by user id, so pushes reach those still alive. Nothing is locked: the handlers run
 * inside Run and Poll, so the other methods must be called from that same thread.
 */
#include "backend/server.h"

#include <fstream>

#include "backend/routes.h"
#include "engine/log/logger.h"
#include "engine/net/url.h"
#include "frame/utils/split.h"
#include "online/transport/request_constants.h"
#include "online/transport/response_code.h"

namespace Tindra::Backend {
namespace {

using namespace Orvane;
using namespace Orvane::RequestConstants;

const Engine::Logger cLog{"Server"};

// A client that is given the default port looks for the socket and the log upload on these.
constexpr int cCompanionPorts[] = {8081, 8082};

std::filesystem::path DatabaseIn(const std::filesystem::path& folder) {
    // Without a folder nothing is created, and the accounts get an empty path.
    if (folder.empty()) return {};
    create_directories(folder);
    return folder / "players.db";
}

std::string DecodeQueryText(std::string text) {
    // The pluses are replaced before the percent codes are decoded: "a%2Bb+c" gives "a+b c". In
    // the other order the encoded plus would become a space too.
    std::ranges::replace(text, '+', ' ');
    return Engine::PercentDecode(text);
}

// The text before the separator, and the text after it.
std::pair<std::string, std::string> Cleave(const std::string& text, std::string_view separator) {
    // The first separator counts: "a=b=c" cut at "=" gives "a" and "b=c". Without one, the whole
    // text is the first half and the second is empty.
    const auto at = text.find(separator);
    return {text.substr(0, at), at == std::string::npos ? "" : text.substr(at + separator.size())};
}

Request FromWire(const WireRequest& wire) {
    const auto [path, query] = Cleave(wire.target, "?");
    Request request{.path = Engine::PercentDecode(path), .headers = wire.headers, .body = wire.body};
    // The query is split before its parts are decoded, so an encoded "&" or "=" inside a value
    // doesn't split it.
    for (const std::string& parameter : Split(query, '&')) {
        const auto [key, value] = Cleave(parameter, "=");
        request.query.emplace_back(DecodeQueryText(key), DecodeQueryText(value));
    }
    return request;
}

}  // namespace

Server::Server(const ServerOptions& options)
    : _dataFolder(options.dataFolder),
      _content(options.contentFolder),
      _accounts(DatabaseIn(options.dataFolder)) {
    AddRoutes(_router);
    // Listen gives the actual port, so with port 0 the address still names the one that was
    // chosen.
    _content.metadata.set_cdnaddress(fmt::format("http://127.0.0.1:{}", _listener.Listen(options.port)));
    // Servers on other ports leave the companion ports alone and so don't contend for them.
    if (options.port != cDefaultPort) return;
    for (const int port : cCompanionPorts) _listener.Listen(port);
}

void Server::Push(const std::string& userId, events::EventType type, const std::string& payload) {
    events::Event event;
    event.set_type(type);
    event.set_payload(payload);
    for (const auto& [owner, socket] : _sockets) {
        // The lock keeps the socket alive while the frame is handed over, and skips one that has
        // gone.
        if (const auto open = socket.lock(); open && owner == userId) open->Send(MessageToBytes(event));
    }
}

int Server::OpenSockets() const {
    return static_cast<int>(
        std::ranges::count_if(_sockets, [](const auto& entry) { return !entry.second.expired(); }));
}

void Server::CutSockets() {
    for (const auto& [owner, socket] : _sockets) {
        if (const auto open = socket.lock()) open->Cut();
    }
}

void Server::Inject(const std::string& path, const Fault& fault, int times) {
    // Each matching request uses up one entry, so a fault with times 2 meets the next two.
    _faults[path].insert(_faults[path].end(), times, fault);
}

WireAnswer Server::OnRequest(const WireRequest& wire) {
    const Request request = FromWire(wire);
    return Answer(request, [&] {
        if (request.path == cLogUploadPath) return KeepLog(request);
        // A path without a route falls through to the files only for GET; with other methods the
        // router answers that it is not found.
        if (_router.Has(request.path) || wire.method != "GET")
            return _router.Answer({*this, _accounts, request, {}});
        auto file = _content.File(request.path);
        return file ? WireAnswer{.body = std::move(*file)} : WireAnswer{.code = cNotFound};
    });
}

WireAnswer Server::OnHandshake(const WireRequest& wire, std::weak_ptr<ISocket> socket) {
    const Request request = FromWire(wire);
    return Answer(request, [&]() -> WireAnswer {
        if (request.path != cSocketPath) return {.code = cNotFound};
        const auto userId =
            _accounts.UserOfSession(Engine::FindHeader(request.headers, REQUEST_HEADER_SESSION).value_or(""));
        if (!userId) return {.code = cUnauthorized};
        // Entries of closed sockets are dropped at each accepted handshake, so reconnecting
        // clients don't make the map grow without end.
        std::erase_if(_sockets, [](const auto& entry) { return entry.second.expired(); });
        _sockets.emplace(*userId, socket);
        return {};
    });
}

WireAnswer Server::OnFrame(const std::string& frame) {
    const auto event = MessageFromBytes<events::Event>(frame);
    // A frame that can't be parsed, or is no request, cuts the socket without going through
    // Answer, so OnAnswered is not raised for it.
    if (!event || event->type() != events::ETRequest) return {.isCut = true};
    // Paths in frames come without the leading slash that the routes have: "ads/OnImpression"
    // becomes "/ads/OnImpression".
    const Request request{.path = "/" + event->path(),
                          .headers = {event->headers().begin(), event->headers().end()},
                          .body = event->payload(),
                          .isFrame = true};
    WireAnswer answer = Answer(request, [&] { return _router.Answer({*this, _accounts, request, {}}); });

    events::Event response;
    response.set_type(events::ETResponse);
    // Answers may leave in another order than the requests came, since each waits for its own
    // delay. The id tells the client which request this one belongs to.
    response.set_requestid(event->requestid());
    response.set_statuscode(static_cast<std::uint32_t>(answer.code));
    response.set_payload(answer.body);
    for (const auto& [name, value] : answer.headers) (*response.mutable_headers())[name] = value;
    // Only the body travels over a socket, so the code and the headers are packed into it. The
    // delay and the cut stay on the answer for the listener.
    answer.body = MessageToBytes(response);
    return answer;
}

WireAnswer Server::Answer(const Request& request, const std::function<WireAnswer()>& carryOut) {
    Fault fault;
    if (const auto found = _faults.find(request.path); found != _faults.end() && !found->second.empty()) {
        fault = found->second.front();
        found->second.pop_front();
    }
    // A fault with only a code has an empty body, and one with only a body has the success code.
    // One with neither, such as a mere delay, lets the request run.
    WireAnswer answer{.code = fault.code.value_or(cSuccessResCode), .body = fault.body.value_or("")};
    try {
        if (!fault.code && !fault.body) answer = carryOut();
    } catch (const std::exception& error) {
        cLog.Error(error, "failed to answer {0}", request.path);
        answer.code = ResponseCode::cServerError;
    }
    // Set after carryOut, whose result replaces the whole answer and would wipe them out.
    answer.delay = fault.delay;
    answer.isCut = fault.isCut;
    answer.headers.emplace_back(RESPONSE_HEADER_SERVER_TIME, std::to_string(UnixTimeMs()));
    // Raised before the listener waits out the delay and sends anything.
    OnAnswered.Raise(request, answer.code);
    return answer;
}

// The upload is a form of one file, which lies between its headers and the closing boundary.
WireAnswer Server::KeepLog(const Request& request) const {
    // In "--X", headers, a blank line, "log", "--X--", the boundary is "--X" and the records are
    // "log", ending before the line break that precedes the closing boundary.
    const std::string boundary = Cleave(request.body, "\r\n").first;
    if (!boundary.starts_with("--")) return {.code = cBadRequest};
    if (_dataFolder.empty()) return {};
    const std::string records = Cleave(Cleave(request.body, "\r\n\r\n").second, "\r\n" + boundary).first;
    std::ofstream file(_dataFolder / "client_logs.jsonl", std::ios::app);
    // The added line break keeps the next upload from continuing the last record. The flush makes
    // a failed write show in the stream before it is tested for the code.
    file << records << (records.ends_with('\n') ? "" : "\n") << std::flush;
    return {.code = file ? cSuccessResCode : ResponseCode::cServerError};
}

}  // namespace Tindra::Backend
