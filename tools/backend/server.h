// A development server that speaks the game's protocol: calls, pushes, log uploads and the content tree.
#pragma once

#include <deque>

#include "backend/published_content.h"
#include "backend/router.h"
#include "engine/core/event.h"
#include "events/base_events.pb.h"

namespace Tindra::Backend {

constexpr int cDefaultPort = 8080;
constexpr const char* cSocketPath = "/gw_subscribe";
constexpr const char* cLogUploadPath = "/gw_upload_file";

struct ServerOptions {
    std::filesystem::path contentFolder;
    std::filesystem::path dataFolder;  // empty: nothing is kept
    int port = cDefaultPort;           // 0 is any free one
};

// How a test has one request answered. With a code or a body, the request itself is not carried out.
struct Fault {
    std::optional<int> code;
    std::optional<std::string> body;
    std::chrono::milliseconds delay{};
    bool isCut = false;
};

class Server final : private IWireHandler {
public:
    // Throws when the content cannot be read or a port is taken.
    explicit Server(const ServerOptions& options);

    // Without a trailing slash.
    const std::string& Address() const { return _content.metadata.cdnaddress(); }
    void Run() { _listener.Run(); }
    void Poll() { _listener.Poll(); }

    Accounts& Players() { return _accounts; }
    PublishedContent& Content() { return _content; }

    // To every open socket of the user.
    void Push(const std::string& userId, events::EventType type, const std::string& payload);
    int OpenSockets() const;
    void CutSockets();

    // Applies to the next requests for the path, a socket's handshake included, after earlier faults.
    void Inject(const std::string& path, const Fault& fault, int times = 1);

    // With the code of the answer.
    Engine::Event<const Request&, int> OnAnswered;

private:
    WireAnswer OnRequest(const WireRequest& wire) override;
    WireAnswer OnHandshake(const WireRequest& wire, std::weak_ptr<ISocket> socket) override;
    WireAnswer OnFrame(const std::string& frame) override;

    WireAnswer Answer(const Request& request, const std::function<WireAnswer()>& carryOut);
    WireAnswer KeepLog(const Request& request) const;

    std::filesystem::path _dataFolder;
    PublishedContent _content;
    Accounts _accounts;
    Router _router;
    std::multimap<std::string, std::weak_ptr<ISocket>> _sockets;  // by user
    std::map<std::string, std::deque<Fault>> _faults;
    Listener _listener{*this};
};

}  // namespace Tindra::Backend
