/*
 * Sends an HTTP request through the platform's client and turns the response into a ResultEntry.
 * Initialize checks the method and completes the URL, Post sends, and OnResponse maps the outcome
 * to a code with either an error text or the body, then closes the attempt. The URL, headers and
 * data come from the base class.
 */
#include "online/transport/http_transport_request.h"

#include <stdexcept>

#include "online/transport/response_code.h"
#include "platform/network.h"

namespace Orvane {
namespace {

using Engine::HttpOutcome;

// Keeps printable ASCII outside the reserved set, writes a space as a plus and any other byte as a
// percent sign with two hex digits: "a b&c+" becomes "a+b%26c%2b".
std::string Escape(std::string_view text) {
    constexpr std::string_view cReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    std::string escaped;
    for (const char character : text) {
        // Where char is signed, bytes from 0x80 up would be negative without the cast and would
        // not format as two digits.
        const auto byte = static_cast<unsigned char>(character);
        if (character == ' ') {
            escaped += '+';
        } else if (byte < ' ' || byte > '~' || cReserved.find(character) != std::string_view::npos) {
            escaped += fmt::format("%{:02x}", byte);
        } else {
            escaped += character;
        }
    }
    return escaped;
}

// The parameters a = "1" and b = "x y" give "?a=1&b=x+y", and no parameters give an empty string.
// The address must not carry a query of its own.
std::string QueryOf(const UrlParams& params) {
    std::string query;
    for (const auto& [key, value] : params)
        query += (query.empty() ? "?" : "&") + Escape(key) + "=" + Escape(value);
    return query;
}

std::string_view NameOf(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::Finished: return "Finished";
        case HttpOutcome::Aborted: return "Aborted";
        case HttpOutcome::ConnectionTimedOut: return "ConnectionTimedOut";
        case HttpOutcome::TimedOut: return "TimedOut";
        case HttpOutcome::Failed: break;
    }
    return "Error";
}

std::string DescribeFailure(const std::string& url, const Engine::HttpResponse& response,
                            std::int64_t duration) {
    // Status and success stay blank unless a response came, so that the text does not show a
    // status that no server sent.
    const auto ifAnswered = [&](const auto& value) {
        return response.outcome == HttpOutcome::Finished ? fmt::to_string(value) : "";
    };
    return fmt::format(
        "HttpTransportRequest {} _request.State {} duration: {}ms response.StatusCode {} response.Message {} "
        "response.IsSuccess {} _request.Exception {}",
        url, NameOf(response.outcome), duration, ifAnswered(response.status), response.statusMessage,
        ifAnswered(response.IsSuccess()), response.error);
}

}  // namespace

void HttpTransportRequest::Initialize(const std::string& serverAddress, HttpRequestDataContainer container) {
    if (container.MethodType != "GET" && container.MethodType != "POST")
        throw std::invalid_argument("unsupported method");
    AbstractWebRequest::Initialize(serverAddress, std::move(container));
    // The container has been moved from by now, so the query is built from _data.
    _url += QueryOf(_data.URLParams);
}

void HttpTransportRequest::Post() {
    BeginAttempt();
    // The answer comes back through a bare this, so the object must still exist when it arrives.
    _call = Platform::Get<Engine::IHttpClient>().Send(
        {.method = _data.MethodType == "GET" ? Engine::HttpMethod::Get : Engine::HttpMethod::Post,
         .url = _url,
         .headers = _headers,
         .body = _data.RequestData,
         .connectTimeout = _data.Timeout,
         .timeout = _data.Timeout},
        std::bind_front(&HttpTransportRequest::OnResponse, this));
}

void HttpTransportRequest::Reset() {
    AbstractWebRequest::Reset();
    _call = {};
}

void HttpTransportRequest::OnResponse(Engine::HttpResponse response) {
    ResultEntry result{.Headers = std::move(response.headers)};
    if (response.outcome == HttpOutcome::Finished) {
        result.Code = response.status;
    } else if (response.outcome == HttpOutcome::TimedOut ||
               response.outcome == HttpOutcome::ConnectionTimedOut) {
        result.Code = ResponseCode::cTimeout;
    }
    // Aborted and Failed set no code above, so for them the default code of ResultEntry is judged
    // here.
    result.IsError = !ResponseCode::IsSuccessStatusCode(result.Code);
    if (result.IsError) {
        result.Error = DescribeFailure(_url, response, ElapsedMs());
    } else {
        // The body is passed on only after a success: a finished 500 gives the error text without
        // it, while the headers are kept in both cases.
        result.RawResponse = std::move(response.body);
    }
    EndAttempt(std::move(result));
}

}  // namespace Orvane
