#include "online/transport/service_abstract.h"

#include "events/base_events.pb.h"
#include "online/transport/request.h"
#include "online/transport/requests_worker.h"

namespace Orvane {

void ServiceAbstract::AddRequest(std::shared_ptr<IRequest> request, bool addFirst) {
    _context.requests.AddRequest(std::move(request), addFirst);
}

void ServiceAbstract::Send(const Operation& operation, const ProtoMessage& message, Reply reply) {
    const std::string& path = operation.request.MethodPath;
    if (_runningPaths.contains(path)) {
        reply(ResponseCode::RUNNING, nullptr);
        return _log.Warn(operation.running);
    }
    const auto request =
        std::make_shared<Request>(_context.socket, operation.request, message, *this, Session());
    if (operation.groupIndex) request->SetServiceGroupIndex(*operation.groupIndex);
    if (!operation.running.empty()) _runningPaths.insert(path);
    _replies.emplace(request->ID(), std::move(reply));
    AddRequest(request, operation.addFirst);
    if (!operation.debug.empty()) _log.Debug(operation.debug, request->ID());
    if (!operation.info.empty()) _log.Info(operation.info, request->ID());
}

void ServiceAbstract::Notify(const IRequest& request) {
    LogReply(request);
    _runningPaths.erase(request.Method());
    if (const auto reply = _replies.extract(request.ID()))
        reply.mapped()(request.Code(), request.IsError() ? nullptr : &request.RawResponse());
}

void ServiceAbstract::Dispose() {
    _context.requests.Dispose();
    _replies.clear();
    _runningPaths.clear();
}

void ServiceAbstract::LogReply(const IRequest& request) const {
    _log.Info("notify request {0} {1} {2}", request.ID(), request.Code(), request.Method());
}

void ServiceAbstract::LogUnreadable(const ProtoMessage& message) const {
    _log.Error("failed to parse {0}", message.GetTypeName());
}

void LogUnsupportedEvent(const Engine::Logger& log, const MSEvents::Event& serverEvent) {
    const std::string& name = MSEvents::EventType_Name(serverEvent.type());
    log.Warn("unsupported event type {0}", name.empty() ? std::to_string(serverEvent.type()) : name);
}

}  // namespace Orvane
