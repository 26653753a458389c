// The transport of one call: it makes attempts, one at a time, and is polled for their outcome.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/runtime.h"
#include "engine/net/http_headers.h"

namespace Orvane {

// The outcome of one attempt. A fresh entry is no error with code 0, which is also what a poller
// would read between the start of an attempt and its end.
struct ResultEntry {
    std::string Error;
    int Code = 0;
    std::string RawResponse;
    bool IsError = false;
    Engine::HttpHeaders Headers;
};

// Destroying it abandons the attempt under way.
class IWebRequest {
public:
    virtual ~IWebRequest() = default;

    virtual const std::string& Method() const = 0;  // the path
    virtual const std::string& Url() const = 0;

    virtual bool CanPost() const = 0;
    virtual void SetHeaders(Engine::HttpHeaders headers) = 0;
    virtual void Post() = 0;
    // Before a repeat.
    virtual void Reset() = 0;

    virtual bool IsDone() const = 0;
    virtual const ResultEntry& Result() const = 0;
    virtual std::int64_t Duration() const = 0;  // milliseconds
};

// Keeps the state that any transport needs. A derived class opens each attempt with BeginAttempt
// and closes it with EndAttempt, the one place that marks it done.
template <class TDataContainer>
class AbstractWebRequest : public IWebRequest {
public:
    // Comes before Post. The address and the path are joined with nothing put between them, so
    // "host" and "a/b" give "hosta/b".
    virtual void Initialize(const std::string& serverAddress, TDataContainer container) {
        _data = std::move(container);
        _url = serverAddress + _data.Method;
    }

    const std::string& Method() const final { return _data.Method; }
    const std::string& Url() const final { return _url; }
    void SetHeaders(Engine::HttpHeaders headers) final { _headers = std::move(headers); }
    // Clears the done flag alone; BeginAttempt empties the old result. Without this call before a
    // repeat, IsDone would stay true and a poller would take the emptied result for an outcome.
    void Reset() override { _isDone = false; }

    bool IsDone() const final { return _isDone; }
    const ResultEntry& Result() const final { return _resultEntry; }
    std::int64_t Duration() const final { return _duration; }

protected:
    void BeginAttempt() {
        _resultEntry = {};
        _postedAt = Engine::Time::Real();
    }

    std::int64_t ElapsedMs() const {
        // To the nearest millisecond: 0.0016 s counts as 2.
        return std::chrono::round<std::chrono::milliseconds>(Engine::Time::Real() - _postedAt).count();
    }

    void EndAttempt(ResultEntry result) {
        _resultEntry = std::move(result);
        _duration = ElapsedMs();
        _isDone = true;
    }

    TDataContainer _data;
    std::string _url;
    Engine::HttpHeaders _headers;

private:
    ResultEntry _resultEntry;
    Engine::Seconds _postedAt{};
    std::int64_t _duration = 0;
    bool _isDone = false;
};

}  // namespace Orvane
