// One call to the backend: its headers, its transport, and whether to repeat it after each attempt.
#pragma once

#include <optional>

#include "online/transport/request_interface.h"
#include "online/transport/web_request.h"
#include "protocol/message.h"

namespace Orvane {

class ISession;
class IWebSocket;

class Request final : public IRequest {
public:
    // Serializes the message and chooses the transport, both for all its attempts.
    Request(IWebSocket& socket, RequestMetadata metadata, const ProtoMessage& postData, IService& service,
            ISession& session);
    ~Request() override;

    void SetServiceGroupIndex(int index) { _serviceGroupIndex = index; }

    int ServiceGroupIndex() const override { return _serviceGroupIndex; }
    const std::string& Method() const override { return _metadata.MethodPath; }
    const std::string& ID() const override { return _id; }
    Engine::Seconds TimeToStart() const override { return _timeToStart; }
    const std::string& RawResponse() const override { return _rawResponse; }
    bool IsError() const override { return _isError; }
    int Code() const override { return _code; }
    RequestStatus Status() const override { return _status; }
    Orvane::RequestType RequestType() const override { return _metadata.RequestType; }

    void Post() override;
    void Update() override;
    void Complete() override;
    void Abort() override;

private:
    std::unique_ptr<IWebRequest> CreateWebRequest(IWebSocket& socket, std::string requestData) const;
    Engine::HttpHeaders BuildHeaders() const;
    std::chrono::milliseconds AnnouncedTimeout() const;
    bool IsRepeatRequired(int code) const;
    void ScheduleRepeat(const ResultEntry& result);
    void LogFailedRepeat(const ResultEntry& result);
    void TakeResult(const ResultEntry& result);
    void LogAttempt(std::string_view text) const;

    RequestMetadata _metadata;
    IService& _service;
    ISession& _session;
    std::string _id;
    int _serviceGroupIndex;
    std::unique_ptr<IWebRequest> _webRequest;

    RequestStatus _status = RequestStatus::New;
    Engine::Seconds _timeToStart{};
    int _attempts = 0;
    std::optional<Engine::Seconds> _code0QuietSince;

    int _code = 0;
    bool _isError = false;
    std::string _rawResponse;
};

}  // namespace Orvane
