/*
 * Translates an HttpRequest into curl options and collects what curl receives into an
 * HttpResponse. The constructor sets the handle up but transfers nothing; whoever drives the
 * handle makes curl call OnHeader and OnBody, which fill the response. When curl reports the end,
 * Finish is called once with the result, and moves the response out or makes a failure.
 */
#include "engine/net/curl_transfer.h"

#include <algorithm>
#include <cmath>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/ascii.h"
#include "engine/net/url.h"

namespace Engine {
namespace {

constexpr long cMaxRedirects = 8;
constexpr size_t cMaxBodyBytes = size_t{256} << 20;

long Milliseconds(std::chrono::duration<double> limit) {
    if (!std::isfinite(limit.count()) || limit.count() <= 0) return 0;
    // Rounded up, since 0 would switch off curl's overall limit: 0.0004 seconds gives 1 ms.
    return std::chrono::ceil<std::chrono::milliseconds>(limit).count();
}

}  // namespace

CurlTransfer::CurlTransfer(HttpRequest request, void* share, const std::filesystem::path& trustedCertificates)
    : _request(std::move(request)),
      _headers(nullptr, curl_slist_free_all),
      _handle(curl_easy_init(), curl_easy_cleanup) {
    static_assert(std::tuple_size_v<decltype(_errorText)> >= CURL_ERROR_SIZE);
    CURL* handle = Handle();
    curl_easy_setopt(handle, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for time-outs, which is unsafe with several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_SHARE, share);
    curl_easy_setopt(handle, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(_request.connectTimeout));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, Milliseconds(_request.timeout));
    // curl keeps this pointer, the two to the object and the one to the request's body without
    // copying what they point to, so the transfer must stay at its address while the handle is in
    // use.
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, _errorText.data());
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    if (IsLoopback(_request.url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    if (!trustedCertificates.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, trustedCertificates.c_str());
    SetMethod();
    SetHeaders();
}

void CurlTransfer::SetMethod() {
    CURL* handle = Handle();
    const bool isGet = _request.method == HttpMethod::Get;
    // POSTFIELDS makes curl send a POST, even with an empty body. A GET with a body comes through
    // here too, and CUSTOMREQUEST below puts its method name back.
    if (!isGet || !_request.body.empty()) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, _request.body.data());
    }
    if (!isGet) return;  // a redirected POST would turn into a GET, and its answer pass for the POST's

    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "GET");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, cMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR,
                     SchemeOf(_request.url) == "https" ? "https" : "http,https");
}

void CurlTransfer::SetHeaders() {
    // To curl, "Name:" means not to send its own header of that name, and "Name;" an empty value.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    // curl gives a POST a form content type by default; a request that names none goes out without
    // one.
    if (!FindHeader(_request.headers, "Content-Type")) list = curl_slist_append(list, "Content-Type:");
    for (const auto& [name, value] : _request.headers) {
        const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
        list = curl_slist_append(list, line.c_str());
    }
    // curl does not copy the list, so it has to outlast the transfer.
    _headers.reset(list);
    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, list);
}

size_t CurlTransfer::OnHeader(char* data, size_t, size_t size, void* transfer) {
    auto& response = static_cast<CurlTransfer*>(transfer)->_response;
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
        response = {};  // after a redirect only the last response counts
        // The reason phrase follows the second space: in "HTTP/1.1 404 Not Found" that is index
        // 12. Without a second space the message stays empty.
        const auto afterStatus = line.find(' ', line.find(' ') + 1);
        if (afterStatus != std::string_view::npos)
            response.statusMessage = Ascii::Trim(line.substr(afterStatus));
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        response.headers.emplace_back(Ascii::ToLower(Ascii::Trim(line.substr(0, colon))),
                                      Ascii::Trim(line.substr(colon + 1)));
    }
    return size;
}

size_t CurlTransfer::OnBody(char* data, size_t, size_t size, void* transfer) {
    auto& body = static_cast<CurlTransfer*>(transfer)->_response.body;
    // Checked before appending, so a body of exactly 268435456 bytes passes, and one byte more
    // ends the transfer with an error.
    if (body.size() + size > cMaxBodyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(data, size);
    return size;
}

HttpResponse CurlTransfer::Finish(int curlResult) {
    const auto result = static_cast<CURLcode>(curlResult);
    // An answer such as 404 comes this way too, since the exchange itself worked.
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        return std::move(_response);
    }
    std::string error = _errorText.front() ? _errorText.data() : curl_easy_strerror(result);
    if (result != CURLE_OPERATION_TIMEDOUT) return HttpResponse::Failure(std::move(error));

    // With 0 bytes sent, the time ran out before any request left, which is reported as a
    // connection time-out.
    long bytesSent = 0;
    curl_easy_getinfo(Handle(), CURLINFO_REQUEST_SIZE, &bytesSent);
    return HttpResponse::Failure(std::move(error),
                                 bytesSent > 0 ? HttpOutcome::TimedOut : HttpOutcome::ConnectionTimedOut);
}

}  // namespace Engine
