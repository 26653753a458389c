/*
 * Looks up a request's path, turns its session token into a user id where the route demands one,
 * and wraps the bytes that the route gives in an answer. A Refusal thrown by a route becomes a
 * bare status code here, while other exceptions pass on to the caller.
 */
#include "backend/router.h"

#include "online/transport/request_constants.h"

namespace Tindra::Backend {

using namespace Orvane::RequestConstants;

std::vector<std::string> Request::QueryValues(std::string_view key) const {
    // Repeated keys are kept in the order of the query: for a=1&b=2&a=3, "a" gives 1 and 3.
    std::vector<std::string> values;
    for (const auto& [name, value] : query) {
        if (name == key) values.push_back(value);
    }
    return values;
}

WireAnswer Router::Answer(Call call) const {
    if (!Has(call.request.path)) return {.code = cNotFound};
    const Route& route = _routes.at(call.request.path);
    if (route.access == Access::SignedIn) {
        const auto token = Engine::FindHeader(call.request.headers, REQUEST_HEADER_SESSION);
        const auto userId = call.accounts.UserOfSession(token.value_or(""));
        if (!userId) return {.code = cUnauthorized};
        // The call was taken by value, so the user id is filled in on this copy before the route
        // sees it.
        call.userId = *userId;
    }
    try {
        return {.headers = {{REQUEST_HEADER_CONTENT_TYPE, "application/proto"}}, .body = route.answer(call)};
    } catch (const Refusal& refusal) {
        return {.code = refusal.code};
    }
}

}  // namespace Tindra::Backend
