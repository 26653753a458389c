// Finds the function that answers a call, checks the caller's session, and reads and writes the messages.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "backend/accounts.h"
#include "backend/wire/listener.h"

namespace Tindra::Backend {

class Server;

// A call as it arrived, over either transport.
struct Request {
    std::string path;
    std::vector<std::pair<std::string, std::string>> query;
    Engine::HttpHeaders headers;
    std::string body;
    bool isFrame = false;

    std::vector<std::string> QueryValues(std::string_view key) const;
};

// What a route works with.
struct Call {
    Server& server;
    Accounts& accounts;
    const Request& request;
    std::string userId;  // empty on an open route
};

// Thrown by a route to answer with this code.
struct Refusal {
    int code;
};

constexpr int cBadRequest = 400;
constexpr int cUnauthorized = 401;
constexpr int cForbidden = 403;
constexpr int cNotFound = 404;

class Router final {
public:
    enum class Access { SignedIn, Open };

    // `router.Add("/ads/OnImpression", OnImpression)`, for `Response OnImpression(const Call&, const
    // Message&)`.
    template <class Response, class Message>
    void Add(const std::string& path, Response (*answer)(const Call&, const Message&),
             Access access = Access::SignedIn) {
        _routes[path] = {access, [answer](const Call& call) {
                             const auto message = Orvane::MessageFromBytes<Message>(call.request.body);
                             if (!message) throw Refusal{cBadRequest};
                             return Orvane::MessageToBytes(answer(call, *message));
                         }};
    }

    bool Has(const std::string& path) const { return _routes.contains(path); }
    WireAnswer Answer(Call call) const;

private:
    struct Route {
        Access access;
        std::function<std::string(const Call&)> answer;
    };

    std::map<std::string, Route> _routes;
};

}  // namespace Tindra::Backend
