/*
 * Splits addresses with libcurl's parser and does the smaller text work by hand: finding a scheme,
 * cutting a query, writing percent escapes. ParseUrl reads the parts through PartOf, and
 * IsLoopback judges the host that ParseUrl gives.
 */
#include "engine/net/url.h"

#include <cctype>
#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

namespace Engine {
namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

std::string PartOf(CURLU& url, CURLUPart part) {
    char* text = nullptr;
    // libcurl reports a part that the address lacks as an error, so it reads as empty here.
    if (curl_url_get(&url, part, &text, 0) != CURLUE_OK) return {};
    // The temporary lives until the return value has been copied, and then frees libcurl's text.
    return CurlText(text, curl_free).get();
}

}  // namespace

std::optional<Url> ParseUrl(const std::string& text) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    auto host = PartOf(*url, CURLUPART_HOST);
    if (host.empty()) return std::nullopt;
    // "[::1]" becomes "::1", the form that IsLoopback compares with.
    if (host.starts_with('[')) host = host.substr(1, host.size() - 2);
    const auto query = PartOf(*url, CURLUPART_QUERY);
    return Url{.scheme = SchemeOf(text),
               .host = std::move(host),
               .port = PartOf(*url, CURLUPART_PORT),
               .target = PartOf(*url, CURLUPART_PATH) + (query.empty() ? "" : "?" + query)};
}

bool IsLoopback(const std::string& url) {
    const auto parts = ParseUrl(url);
    if (!parts) return false;
    if (in_addr address{}; inet_pton(AF_INET, parts->host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return parts->host == "localhost" || parts->host == "::1";
}

std::string_view WithoutQuery(std::string_view url) {
    return url.substr(0, url.find_first_of("?#"));
}

std::string SchemeOf(std::string_view text) {
    std::string scheme;
    for (const unsigned char letter : text) {
        if (letter == ':') return scheme;
        const bool mayFollow = std::isdigit(letter) || letter == '+' || letter == '-' || letter == '.';
        // The first character must be a letter, so "1a:" has no scheme. Text that ends before a
        // colon has none either.
        if (!std::isalpha(letter) && (scheme.empty() || !mayFollow)) break;
        scheme += static_cast<char>(std::tolower(letter));
    }
    return {};
}

std::string PercentDecode(std::string_view text) {
    // libcurl takes a length of 0 as a request to measure the text itself, which a view without a
    // terminator would not survive.
    if (text.empty()) return {};
    int size = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &size),
                         curl_free);
    // The size is passed on because %00 decodes to a NUL, which would otherwise cut the text
    // short.
    return {plain.get(), static_cast<size_t>(size)};
}

std::string FileUrl(std::string_view absolutePath) {
    constexpr std::string_view cKept = "-._~/";
    std::string url = "file://";
    for (const unsigned char byte : absolutePath) {
        if (std::isalnum(byte) || cKept.find(static_cast<char>(byte)) != std::string_view::npos) {
            url += static_cast<char>(byte);
        } else {
            url += fmt::format("%{0:02X}", byte);
        }
    }
    return url;
}

}  // namespace Engine
