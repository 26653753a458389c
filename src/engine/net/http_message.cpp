/*
 * Writes a one-file multipart body into a request, and judges whether a response counts as a
 * success. SetForm puts one boundary string both in the header and around the part, so the two
 * agree.
 */
#include "engine/net/http_message.h"

#include <random>

#include <fmt/format.h>

namespace Engine {
namespace {

std::string RandomBoundary() {
    std::random_device random;
    return fmt::format("{0:08x}{1:08x}{2:08x}{3:08x}", random(), random(), random(), random());
}

// A quote or a line break would end the parameter early, so each becomes a percent escape: a quote
// turns into %22.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        const bool isSpecial = letter == '"' || letter == '\r' || letter == '\n';
        quoted += isSpecial ? fmt::format("%{0:02X}", static_cast<int>(letter)) : std::string(1, letter);
    }
    return quoted + '"';
}

}  // namespace

void HttpRequest::SetForm(const FormFile& file) {
    const auto boundary = RandomBoundary();
    method = HttpMethod::Post;
    headers.emplace_back("Content-Type", "multipart/form-data; boundary=" + boundary);
    body = fmt::format(
        "--{0}\r\nContent-Disposition: form-data; name={1}; filename={2}\r\nContent-Type: {3}\r\n\r\n"
        "{4}\r\n--{0}--\r\n",
        boundary, Quoted(file.field), Quoted(file.fileName), file.contentType, file.bytes);
}

bool HttpResponse::IsSuccess() const {
    constexpr int cNotModified = 304;
    // Whole division keeps the hundreds: 299 / 100 is 2.
    return outcome == HttpOutcome::Finished && (status / 100 == 2 || status == cNotModified);
}

}  // namespace Engine
