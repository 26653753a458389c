// The base of every service client, and the one way for it to make a call and to read a push.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/core/event.h"
#include "engine/log/logger.h"
#include "online/transport/request_interface.h"
#include "online/transport/response_callback.h"
#include "protocol/message.h"

namespace Orvane {

class ISession;
class IWebSocket;
class RequestsWorker;

// What the hub gives each of its clients.
struct ServiceContext {
    IWebSocket& socket;
    RequestsWorker& requests;
    ISession& sessionService;
    int groupIndex;
};

// How a client makes one of its calls.
struct Operation {
    RequestMetadata request;
    std::string_view debug;  // logged once it is queued, with the request's id for {0}
    std::string_view info;   // likewise
    // With this warning a second call is refused while the first runs. Without it every call is sent.
    std::string_view running;
    std::optional<int> groupIndex;  // in place of the client's
    bool addFirst = false;
};

class ServiceAbstract : public IService {
public:
    int GroupIndex() const final { return _context.groupIndex; }
    void AddRequest(std::shared_ptr<IRequest> request, bool addFirst) final;
    void Notify(const IRequest& request) final;
    // A client that owns no pushes ignores them.
    void Notify(const MSEvents::Event& /*serverEvent*/) override {}
    // Ends all the calls of the hub, unanswered.
    virtual void Dispose();

protected:
    // Sees a response before the callback does, and answers whether what it carries could be read.
    template <class Response>
    using Intake = std::type_identity_t<std::function<bool(const Response&)>>;

    ServiceAbstract(const ServiceContext& context, const Engine::Logger& log)
        : _context(context), _log(log) {}

    // The callback may be null, and may make the same call again. A reply that cannot be read counts as none.
    template <class Response>
    void Call(const Operation& operation, const ProtoMessage& request, ResponseCallback<Response> callback,
              Intake<Response> intake = nullptr) {
        Send(operation, request,
             [this, callback = std::move(callback), intake = std::move(intake)](int code,
                                                                                const std::string* body) {
                 Response response;
                 if (body && !(ReadMessageBytes(*body, response) && (!intake || intake(response)))) {
                     LogUnreadable(response);
                     code = ResponseCode::DEFAULT;
                     body = nullptr;
                 }
                 if (callback) callback(code, body ? &response : nullptr);
             });
    }

    // None, with a line in the log, when the bytes are no such message.
    template <class Message>
    std::optional<Message> Read(std::string_view bytes) const {
        auto message = MessageFromBytes<Message>(bytes);
        if (!message) LogUnreadable(Message::default_instance());
        return message;
    }

    // Raises the event with a push's payload, if that can be read.
    template <class Message>
    void Relay(std::string_view bytes, Engine::Event<const Message&>& event) const {
        if (const auto message = Read<Message>(bytes)) event.Raise(*message);
    }

    // Only of a call that refuses a second.
    bool IsRunning(const std::string& path) const { return _runningPaths.contains(path); }
    ISession& Session() const { return _context.sessionService; }
    virtual void LogReply(const IRequest& request) const;

private:
    // The body is null after an error.
    using Reply = std::function<void(int code, const std::string* body)>;

    void Send(const Operation& operation, const ProtoMessage& message, Reply reply);
    void LogUnreadable(const ProtoMessage& message) const;

    ServiceContext _context;
    Engine::Logger _log;
    std::map<std::string, Reply> _replies;  // by request id
    std::set<std::string> _runningPaths;
};

void LogUnsupportedEvent(const Engine::Logger& log, const MSEvents::Event& serverEvent);

}  // namespace Orvane
