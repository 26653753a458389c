// Takes web addresses apart.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct Url {
    std::string scheme;  // lower case
    std::string host;    // an IPv6 address without its brackets
    std::string port;    // empty when the address names none
    std::string target;  // the path and the query, as they are sent
};

// None unless the text is an absolute address with a host.
std::optional<Url> ParseUrl(const std::string& text);

// Whether the address names this very machine.
bool IsLoopback(const std::string& url);

// The address without its query and fragment, which may carry what a log must not show.
std::string_view WithoutQuery(std::string_view url);

// In lower case; empty when the text does not begin with one.
std::string SchemeOf(std::string_view text);

// Undoes the %XX escapes.
std::string PercentDecode(std::string_view text);

// The file: address of an absolute path, with every byte that an address may not hold as it is escaped.
std::string FileUrl(std::string_view absolutePath);

}  // namespace Engine
