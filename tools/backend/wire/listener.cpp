// Beast is slow to compile, so this is its only user in the server, and it includes little of ours.
#include "backend/wire/listener.h"

#include <csignal>
#include <deque>
#include <iterator>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

namespace Tindra::Backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using HttpRequest = http::request<http::string_body>;

// 64 << 20 is 67,108,864 bytes, or 64 MiB. It replaces Beast's much lower default for requests; a
// longer body fails the read, which ends the connection.
constexpr std::uint64_t cMostBodyBytes = 64 << 20;

// A failure ends the work in silence, since it only means that the client has gone.
void Spawn(const asio::any_io_executor& executor, awaitable<void> work) {
    asio::co_spawn(executor, std::move(work), asio::detached);
}

awaitable<void> Sleep(std::chrono::milliseconds delay) {
    // Without a delay no timer is made, and the caller goes on at once.
    if (delay.count() == 0) co_return;
    asio::steady_timer timer(co_await asio::this_coro::executor, delay);
    co_await timer.async_wait(use_awaitable);
}

WireRequest ToWire(const HttpRequest& request) {
    WireRequest wire{.method = request.method_string(), .target = request.target(), .body = request.body()};
    for (const auto& field : request) wire.headers.emplace_back(field.name_string(), field.value());
    return wire;
}

// The caller owns the connection and awaits this at once.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
awaitable<void> Respond(tcp::socket& connection, WireAnswer answer) {
    // An answer to be cut promises one byte more than it sends: 11 for a body of 10. The client
    // then sees the close as a broken transfer and not as a complete answer.
    const std::size_t promisedLength = answer.body.size() + (answer.isCut ? 1 : 0);
    // The space after the code stays although the reason is empty, as HTTP requires it. Writing
    // the line by hand lets any integer go out as the code.
    std::string bytes = fmt::format("HTTP/1.1 {} \r\nContent-Length: {}\r\n", answer.code, promisedLength);
    for (const auto& [name, value] : answer.headers)
        fmt::format_to(std::back_inserter(bytes), "{}: {}\r\n", name, value);
    bytes += "\r\n";
    bytes += answer.body;
    // The bytes live in this coroutine's frame, so they outlast the write.
    co_await asio::async_write(connection, asio::buffer(bytes), use_awaitable);
    if (answer.isCut) connection.close();
}

class Socket final : public ISocket, public std::enable_shared_from_this<Socket> {
public:
    explicit Socket(tcp::socket connection) : _stream(std::move(connection)) { _stream.binary(true); }

    // A WebSocket stream allows one write at a time, so frames queue up and only the one that
    // finds the queue empty starts a writer. Before the handshake is accepted the stream isn't
    // open, and frames just wait for Serve to start the writer.
    void Send(std::string frame) override {
        _outbox.push_back(std::move(frame));
        if (_stream.is_open() && _outbox.size() == 1)
            Spawn(_stream.get_executor(), Write(shared_from_this()));
    }

    // Closing the TCP layer skips the WebSocket closing handshake. The pending read fails, which
    // ends Serve.
    void Cut() override { _stream.next_layer().close(); }

    // The handler outlives the listener, whose io_context holds every frame.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    awaitable<void> Serve(HttpRequest handshake, IWireHandler& handler) {
        // The handler gets a weak pointer, so its keeping one doesn't prolong the socket's life.
        // It may already send through it, before the handshake is accepted.
        WireAnswer answer = handler.OnHandshake(ToWire(handshake), weak_from_this());
        co_await Sleep(answer.delay);
        // A refusal goes out as plain HTTP on the layer below, as the WebSocket has not begun.
        if (answer.code != 200 || answer.isCut)
            co_return co_await Respond(_stream.next_layer(), std::move(answer));

        co_await _stream.async_accept(handshake, use_awaitable);
        // Sends whatever was queued while the handshake was under way.
        if (!_outbox.empty()) Spawn(_stream.get_executor(), Write(shared_from_this()));
        // Pings are answered while a read waits.
        for (beast::flat_buffer frame;; frame.clear()) {
            co_await _stream.async_read(frame, use_awaitable);
            // The handler runs right here, so frames are handled in the order they arrive. Only
            // the reply is spawned, so a delayed one doesn't hold up the next read, and a later
            // frame may be answered first.
            Spawn(_stream.get_executor(),
                  Reply(shared_from_this(), handler.OnFrame(beast::buffers_to_string(frame.data()))));
        }
    }

private:
    // The shared pointer is held by value, so the socket outlives the delay even if Serve has
    // ended meanwhile.
    static awaitable<void> Reply(std::shared_ptr<Socket> self, WireAnswer answer) {
        co_await Sleep(answer.delay);
        answer.isCut ? self->Cut() : self->Send(std::move(answer.body));
    }

    static awaitable<void> Write(std::shared_ptr<Socket> self) {
        // A frame leaves the queue only once it is written: its bytes must stay in place until
        // then, and a queue that isn't empty tells Send that a writer is at work. Adding to the
        // back of a deque doesn't move the front.
        for (auto& outbox = self->_outbox; !outbox.empty(); outbox.pop_front())
            co_await self->_stream.async_write(asio::buffer(outbox.front()), use_awaitable);
    }

    beast::websocket::stream<tcp::socket, /*deflateSupported=*/false> _stream;
    std::deque<std::string> _outbox;
};

// The handler outlives the listener, whose io_context holds every frame.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
awaitable<void> Serve(tcp::socket connection, IWireHandler& handler) {
    // Small answers and frames leave at once instead of waiting to be joined with later ones.
    connection.set_option(tcp::no_delay(true));
    // Shared by all reads of the connection, since one read may take in the start of the next
    // request.
    beast::flat_buffer buffer;
    while (connection.is_open()) {
        // A parser reads a single message, so each request gets a new one.
        http::request_parser<http::string_body> parser;
        parser.body_limit(cMostBodyBytes);
        co_await http::async_read(connection, buffer, parser, use_awaitable);
        if (beast::websocket::is_upgrade(parser.get())) {
            // The connection moves into the socket and must not be used here again. This shared
            // pointer keeps the socket alive for as long as Serve runs.
            const auto socket = std::make_shared<Socket>(std::move(connection));
            co_return co_await socket->Serve(parser.release(), handler);
        }
        WireAnswer answer = handler.OnRequest(ToWire(parser.get()));
        co_await Sleep(answer.delay);
        co_await Respond(connection, std::move(answer));
        // A cut answer has closed the connection, and the loop's condition ends it then.
        if (!parser.get().keep_alive()) break;
    }
}

// The handler outlives the listener, whose io_context holds every frame.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
awaitable<void> Accept(tcp::acceptor acceptor, IWireHandler& handler) {
    while (true) {
        tcp::socket connection = co_await acceptor.async_accept(use_awaitable);
        // Each connection has its own coroutine, so one that waits doesn't keep others from being
        // accepted.
        Spawn(acceptor.get_executor(), Serve(std::move(connection), handler));
    }
}

}  // namespace

// Defined here so that the header needs no Asio.
struct Listener::Network {
    asio::io_context io;
};

Listener::Listener(IWireHandler& handler) : _handler(handler), _network(std::make_unique<Network>()) {}

// Stands here because the unique_ptr can destroy Network only where its type is complete.
Listener::~Listener() = default;

int Listener::Listen(int port) {
    // The constructor opens, binds and listens, and throws if one of these fails.
    tcp::acceptor acceptor(_network->io,
                           {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)});
    port = acceptor.local_endpoint().port();
    // This only queues the accepting: no connection is served until Run or Poll is called.
    Spawn(_network->io.get_executor(), Accept(std::move(acceptor), _handler));
    return port;
}

void Listener::Run() {
    asio::signal_set signals(_network->io, SIGINT, SIGTERM);
    // Stopping makes run return with the open connections unfinished; their coroutines are
    // destroyed along with the io_context.
    signals.async_wait([this](beast::error_code, int) { _network->io.stop(); });
    _network->io.run();
}

void Listener::Poll() {
    // The waiting accepts count as work, so the io_context doesn't stop itself between polls.
    _network->io.poll();
}

}  // namespace Tindra::Backend
