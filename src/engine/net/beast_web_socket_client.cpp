// Beast is slow to compile. So this is its only user in the game, it includes little of ours, and plain and
// secure connections share one stream type.
#include "engine/net/beast_web_socket_client.h"

#include <deque>
#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "engine/net/url.h"

namespace Engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using namespace WebSocketEvents;
using asio::ip::tcp;
using beast::error_code;
using RealClock = std::chrono::steady_clock;

// The most that one read takes. A message of 1 MiB comes in at least 16 pieces, and each of them
// renews the silence limit.
constexpr size_t cReadChunkBytes = size_t{64} << 10;
constexpr std::chrono::seconds cCloseTimeout{2};
constexpr const char* cConnectionLost = "TCP Stream closed unexpectedly by the remote server";

// TCP, with TLS over it or not. Its operations are type-erased, which spares most of the compile time.
// Not final: Asio takes any final class for an executor.
class Transport {
public:
    using executor_type = tcp::socket::executor_type;

    explicit Transport(asio::io_context& io) : _socket(io) {}

    tcp::socket& Socket() { return _socket; }

    // Puts TLS over the socket, and has the handshake check the server's certificate chain and
    // that the certificate names this host. Call it before the handshake; the reference holds for
    // as long as _tls is not replaced.
    asio::ssl::stream<tcp::socket&>& Secure(asio::ssl::context& context, const std::string& host) {
        auto& tls = _tls.emplace(_socket, context);
        tls.set_verify_mode(asio::ssl::verify_peer);
        tls.set_verify_callback(asio::ssl::host_name_verification(host));
        error_code isName;
        // Parsing fails for a name and succeeds for an IP address. The server name extension
        // carries only names, so an address is not sent.
        asio::ip::make_address(host, isName);
        if (isName) SSL_set_tlsext_host_name(tls.native_handle(), host.c_str());
        return tls;
    }

    // NOLINTBEGIN(readability-identifier-naming): the names that Beast looks for
    executor_type get_executor() { return _socket.get_executor(); }

    void async_read_some(const auto& buffers, auto&& handler) {
        // A partial read may return less than was asked for, so filling only the first buffer is
        // enough and keeps the erased signature to one buffer.
        Read(beast::buffers_front(buffers), Erase(std::forward<decltype(handler)>(handler)));
    }

    void async_write_some(const auto& buffers, auto&& handler) {
        // All the buffers are passed on, so a frame's header and payload can leave in one write.
        Write({asio::buffer_sequence_begin(buffers), asio::buffer_sequence_end(buffers)},
              Erase(std::forward<decltype(handler)>(handler)));
    }

    // Beast finds this and async_teardown by argument-dependent lookup. Session also calls it when
    // it ends, where the socket may be closed already, hence the ignored error.
    friend void beast_close_socket(Transport& transport) {
        error_code ignored;
        std::ignore = transport._socket.close(ignored);
    }

    // The close frames have been exchanged by now, so there is nothing left to wait for.
    friend void async_teardown(beast::role_type, Transport& transport, auto&& handler) {
        beast_close_socket(transport);
        asio::post(transport.get_executor(),
                   beast::bind_front_handler(std::forward<decltype(handler)>(handler), error_code()));
    }
    // NOLINTEND(readability-identifier-naming)

private:
    using Done = std::function<void(error_code, size_t)>;

    template <class Handler>
    static Done Erase(Handler handler) {
        // std::function needs a copyable target, but Beast's handlers can only be moved. Copies of
        // the wrapper share the one handler.
        return [shared = std::make_shared<Handler>(std::move(handler))](error_code error, size_t size) {
            (*shared)(error, size);
        };
    }

    void Read(asio::mutable_buffer buffer, Done done) {
        if (_tls) return _tls->async_read_some(buffer, std::move(done));
        _socket.async_read_some(buffer, std::move(done));
    }

    void Write(const std::vector<asio::const_buffer>& buffers, Done done) {
        if (_tls) return _tls->async_write_some(buffers, std::move(done));
        _socket.async_write_some(buffers, std::move(done));
    }

    tcp::socket _socket;
    // Refers to _socket, so it must be declared after it and be destroyed first. Empty for a plain
    // connection.
    std::optional<asio::ssl::stream<tcp::socket&>> _tls;
};

// One connection. It runs on the worker, and lives for as long as one of its operations is under way.
class Session final : public std::enable_shared_from_this<Session> {
public:
    Session(asio::io_context& io, WebSocketRequest request, WebSocketSink sink)
        : _request(std::move(request)),
          _sink(std::move(sink)),
          _stream(io),
          _resolver(io),
          _deadline(io),
          _pingTimer(io) {}

    auto Executor() { return _stream.get_executor(); }

    // Checks the request before touching the network. Whatever is wrong here, including
    // certificates that fail to load, reaches the sink as Failed instead of being thrown on the
    // worker.
    void Start(const std::function<asio::ssl::context&()>& tlsContext) {
        const auto url = ParseUrl(_request.url);
        if (!url || (url->scheme != "ws" && url->scheme != "wss"))
            return End(Failed{"not a WebSocket address"});
        if (!AreSafeToSend(_request.headers)) return End(Failed{"a header is malformed"});
        _url = *url;
        try {
            if (_url.scheme == "wss") _tls = &_stream.next_layer().Secure(tlsContext(), _url.host);
        } catch (const std::exception& error) {
            return End(Failed{error.what()});
        }
        // One deadline spans the name lookup, TCP, TLS and the upgrade. It is not renewed between
        // them; the first read after opening replaces it with the silence limit.
        FailAfter(_request.connectTimeout, "the connection timed out");
        const auto port = _url.port.empty() ? (_tls ? "443" : "80") : _url.port;
        _resolver.async_resolve(_url.host, port, Then(&Session::OnResolved));
    }

    void Send(std::string bytes) {
        if (_isOver) return;
        _outbox.push_back(std::move(bytes));
        // The stream allows one write at a time. Only the message that finds the queue empty
        // starts one; OnWritten takes care of the rest.
        if (_outbox.size() == 1) WriteNext();
    }

    void Close() {
        if (_isOver) return;
        // Before the upgrade there is no one to exchange close frames with, so the session ends at
        // once.
        if (!_isOpen) return End(Closed{});
        FailAfter(cCloseTimeout, "the close timed out");
        _isClosing = true;
        // Messages still queued go out first: OnWritten then reaches WriteNext, which sends the
        // close once the queue is empty.
        if (_outbox.empty()) WriteNext();
    }

private:
    // A completion handler that keeps the session alive, and goes on to the step only while all is well.
    template <class... Results>
    std::function<void(error_code, Results...)> Then(void (Session::*step)(Results...)) {
        // End() makes pending operations complete with errors. The check of _isOver swallows
        // those, so that nothing follows the last event, and releasing these handlers frees the
        // session.
        return [self = shared_from_this(), step](error_code error, Results... results) {
            if (self->_isOver) return;
            if (error) return self->OnError(error);
            (*self.*step)(results...);
        };
    }

    void OnResolved(const tcp::resolver::results_type& endpoints) {
        asio::async_connect(_stream.next_layer().Socket(), endpoints, Then(&Session::OnConnected));
    }

    void OnConnected(const tcp::endpoint&) {
        error_code ignored;
        // Small messages should not wait to be merged into larger packets. A failure costs only
        // speed, so it is ignored.
        std::ignore = _stream.next_layer().Socket().set_option(tcp::no_delay(true), ignored);
        if (_tls) return _tls->async_handshake(asio::ssl::stream_base::client, Then(&Session::Upgrade));
        Upgrade();
    }

    void Upgrade() {
        _stream.set_option(websocket::stream_base::decorator([this](websocket::request_type& request) {
            for (const auto& [name, value] : _request.headers) request.set(name, value);
        }));
        // An IPv6 address needs brackets to set it apart from the port: "::1" with port 8080
        // becomes "[::1]:8080".
        auto host = _url.host.find(':') == std::string::npos ? _url.host : "[" + _url.host + "]";
        if (!_url.port.empty()) host += ":" + _url.port;
        _stream.async_handshake(_response, host, _url.target, Then(&Session::OnOpened));
    }

    void OnOpened() {
        _isOpen = true;
        _stream.binary(true);
        // Beast reports control frames only while a read is under way, so pongs are noticed
        // because Read keeps one pending.
        _stream.control_callback([this](websocket::frame_type kind, beast::string_view) { OnControl(kind); });
        // Told before the first read starts, so Opened precedes every message.
        _sink(Opened{});
        Read();
        SchedulePing();
    }

    // In pieces, so that a long message on a slow line does not count as silence.
    void Read() {
        BreakSilence();
        _stream.async_read_some(_inbox, cReadChunkBytes, Then(&Session::OnRead));
    }

    void OnRead(size_t) {
        // Until the last piece has come, the inbox keeps what there is. Clearing it afterwards
        // keeps messages apart.
        if (_stream.is_message_done()) {
            _sink(Message{.bytes = beast::buffers_to_string(_inbox.data()), .isText = _stream.got_text()});
            _inbox.clear();
        }
        // While closing, async_close itself reads up to the other side's close frame.
        if (!_isClosing) Read();
    }

    void OnControl(websocket::frame_type kind) {
        BreakSilence();
        // Any control frame breaks the silence, but a pong that no ping is waiting for has no time
        // to report.
        if (kind != websocket::frame_type::pong || !_pingSentAt) return;
        _sink(Pong{std::chrono::round<std::chrono::milliseconds>(RealClock::now() - *_pingSentAt)});
        _pingSentAt.reset();
    }

    void SchedulePing() {
        _pingTimer.expires_after(_request.pingPeriod);
        _pingTimer.async_wait(Then(&Session::Ping));
    }

    void Ping() {
        if (_isClosing) return;
        // An unanswered ping keeps its time. With pings at 0 and 5 seconds, a pong at 6 reports 6
        // seconds, not 1.
        if (!_pingSentAt) _pingSentAt = RealClock::now();
        // The next period starts when this ping has been written, so two pings never overlap.
        _stream.async_ping({}, Then(&Session::SchedulePing));
    }

    void WriteNext() {
        if (!_outbox.empty())
            return _stream.async_write(asio::buffer(_outbox.front()), Then(&Session::OnWritten));
        if (_isClosing) _stream.async_close(websocket::close_code::normal, Then(&Session::OnClosed));
    }

    void OnWritten(size_t) {
        // The write reads the string in place, so it may go only now. Pushing to the back of a
        // deque leaves the front where it is.
        _outbox.pop_front();
        WriteNext();
    }

    void OnClosed() { End(Closed{.code = _stream.reason().code, .reason = _stream.reason().reason.c_str()}); }

    void OnError(error_code error) {
        // Whichever operation hears of it first, a close frame from the other side is a close.
        if (error == websocket::error::closed || _stream.reason()) return OnClosed();
        if (error == websocket::error::upgrade_declined) {
            const auto status = static_cast<int>(_response.result_int());
            return End(Failed{"the handshake was refused with status " + std::to_string(status), status});
        }
        // The connection dropped without a close frame; a truncated stream is how TLS reports it.
        const bool isLost = error == asio::error::eof || error == asio::error::connection_reset ||
                            error == asio::ssl::error::stream_truncated;
        End(Failed{isLost ? cConnectionLost : error.message()});
    }

    void BreakSilence() {
        // While closing, the short close deadline must stand, or a server that keeps sending could
        // put off the end.
        if (!_isOver && !_isClosing) FailAfter(_request.silenceLimit, "the server fell silent");
    }

    // One timer serves connecting, silence and closing, since setting a new expiry cancels the
    // earlier wait. The reason is kept as a pointer, so pass a literal.
    void FailAfter(RealClock::duration limit, const char* reason) {
        _deadline.expires_after(limit);
        _deadline.async_wait([self = shared_from_this(), reason](error_code cancelled) {
            // A wait that had run out just as the deadline was moved is not cancelled.
            if (!cancelled && self->_deadline.expiry() <= RealClock::now()) self->End(Failed{reason});
        });
    }

    void End(WebSocketEvent last) {
        // Several operations may fail together; the first to get here decides the last event, and
        // the sink hears exactly one.
        if (std::exchange(_isOver, true)) return;
        _resolver.cancel();
        _deadline.cancel();
        _pingTimer.cancel();
        beast_close_socket(_stream.next_layer());
        _sink(std::move(last));
    }

    WebSocketRequest _request;
    WebSocketSink _sink;
    Url _url;
    // The false leaves out message compression.
    websocket::stream<Transport, false> _stream;
    asio::ssl::stream<tcp::socket&>* _tls = nullptr;
    tcp::resolver _resolver;
    asio::steady_timer _deadline;
    asio::steady_timer _pingTimer;
    // Must outlive the handshake; OnError reads the status of a refusal from it.
    websocket::response_type _response;
    beast::flat_buffer _inbox;
    std::deque<std::string> _outbox;  // its front is being written
    std::optional<RealClock::time_point> _pingSentAt;
    // These three flags only ever go from false to true.
    bool _isOpen = false;
    bool _isClosing = false;
    bool _isOver = false;
};

// The caller's end of a session. It holds the session weakly, so an ended one can be freed while
// the handle lives, and it posts its work to the worker, so the caller's thread never changes the
// session's state.
class Connection final : public IWebSocketConnection {
public:
    explicit Connection(std::weak_ptr<Session> session) : _session(std::move(session)) {}
    ~Connection() override {
        // This does not wait: the close runs later on the worker, and the sink may still be called
        // after the handle is gone.
        OnWorker([](Session& session) { session.Close(); });
    }

    void SendBinary(std::string bytes) override {
        OnWorker([bytes = std::move(bytes)](Session& session) mutable { session.Send(std::move(bytes)); });
    }

private:
    void OnWorker(std::function<void(Session&)> work) {
        auto session = _session.lock();
        if (!session) return;
        // Taken first, because the next line moves the session away.
        const auto executor = session->Executor();
        asio::post(executor, [session = std::move(session), work = std::move(work)] { work(*session); });
    }

    std::weak_ptr<Session> _session;
};

}  // namespace

struct BeastWebSocketClient::Worker {
    // Makes run() return. The members then go in reverse order, so the thread is joined before io
    // is destroyed; handlers still pending are dropped with their sessions, and those sinks get no
    // last event.
    ~Worker() { io.stop(); }

    // Made on the worker, and only when needed: reading the system's authorities takes several frames.
    asio::ssl::context& TlsContext(const std::filesystem::path& trustedCertificates) {
        if (tls) return *tls;
        asio::ssl::context context(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
        if (trustedCertificates.empty()) {
            context.set_default_verify_paths();
        } else {
            context.load_verify_file(trustedCertificates);
        }
        // Stored only once everything has loaded: after an exception it stays empty, and the next
        // connection tries again.
        return tls.emplace(std::move(context));
    }

    std::optional<asio::ssl::context> tls;
    asio::io_context io;
    // Without it, run() would return as soon as no connection had work left.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{io.get_executor()};
    // Declared last, so that it starts when io is ready. As the only thread that runs io, it lets
    // sessions do without locks.
    std::jthread thread{[this] { io.run(); }};
};

BeastWebSocketClient::BeastWebSocketClient(std::filesystem::path trustedCertificates)
    : _trustedCertificates(std::move(trustedCertificates)) {}

BeastWebSocketClient::~BeastWebSocketClient() = default;

std::unique_ptr<IWebSocketConnection> BeastWebSocketClient::Connect(WebSocketRequest request,
                                                                    WebSocketSink sink) {
    // A client that never connects starts no thread. Nothing guards this, so calls to Connect must
    // not overlap.
    if (!_worker) _worker = std::make_unique<Worker>();
    auto session = std::make_shared<Session>(_worker->io, std::move(request), std::move(sink));
    auto connection = std::make_unique<Connection>(session);
    // The task owns the session until its first operation does. It is posted before the caller has
    // the handle, so Start runs ahead of any send or close.
    asio::post(_worker->io,
               [session = std::move(session), worker = _worker.get(), trusted = _trustedCertificates] {
                   session->Start([&]() -> auto& { return worker->TlsContext(trusted); });
               });
    return connection;
}

}  // namespace Engine
