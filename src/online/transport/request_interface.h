// A queued call to the backend, and the service client that it answers to.
#pragma once

#include <memory>
#include <string>

#include "engine/core/seconds.h"
#include "online/transport/request_metadata.h"
#include "protocol/namespaces.h"

namespace events {
class Event;
}

namespace Orvane {

enum class RequestStatus { New = 0, InProcess = 1, HasResponse = 2, NeedRepeat = 3, Done = 4 };

class IRequest {
public:
    virtual ~IRequest() = default;

    // When a request fails, those of its group that still wait are aborted.
    virtual int ServiceGroupIndex() const = 0;
    virtual const std::string& Method() const = 0;
    virtual const std::string& ID() const = 0;
    // The earliest moment of the next attempt, in real time.
    virtual Engine::Seconds TimeToStart() const = 0;
    virtual const std::string& RawResponse() const = 0;
    virtual bool IsError() const = 0;
    virtual int Code() const = 0;
    virtual RequestStatus Status() const = 0;
    // As asked for, which may not be the transport in use.
    virtual Orvane::RequestType RequestType() const = 0;

    // For the worker. The last two notify the service.
    virtual void Post() = 0;
    virtual void Update() = 0;
    virtual void Complete() = 0;
    virtual void Abort() = 0;
};

class IService {
public:
    virtual ~IService() = default;

    virtual int GroupIndex() const = 0;
    virtual void AddRequest(std::shared_ptr<IRequest> request, bool addFirst) = 0;
    // One of its requests was completed or aborted.
    virtual void Notify(const IRequest& request) = 0;
    // The server pushed an event of a type that it owns.
    virtual void Notify(const MSEvents::Event& serverEvent) = 0;
};

}  // namespace Orvane
