/*
 * Serves GET requests below a prefix from files, and hands requests for other addresses to the
 * wrapped client. FileOfAddress turns the address into a path within the folder, Serve reads it in
 * the background, and the reply carries the result to the frame loop.
 */
#include "engine/net/folder_http_client.h"

#include "engine/net/url.h"
#include "engine/storage/files.h"
#include "engine/tasks/background.h"

namespace Engine {
namespace {

HttpResponse Serve(const std::optional<std::filesystem::path>& file) {
    try {
        // An address that would leave the folder arrives as no file, and gets the same 404 as a
        // missing one.
        auto bytes = file && std::filesystem::is_regular_file(*file) ? ReadFile(*file) : std::nullopt;
        if (!bytes) return {.status = 404, .statusMessage = "Not Found"};
        return {.status = 200, .statusMessage = "OK", .body = std::move(*bytes)};
    } catch (const std::exception& error) {
        return HttpResponse::Failure(error.what());
    }
}

}  // namespace

std::optional<std::filesystem::path> FileOfAddress(std::string_view prefix,
                                                   const std::filesystem::path& folder,
                                                   std::string_view url) {
    if (!url.starts_with(prefix)) return std::nullopt;
    // Decoded before it is checked, so that an escaped ".." is seen for what it is.
    auto path = PercentDecode(url.substr(0, url.find_first_of("?#")).substr(prefix.size()));
    // A leading slash would make the path absolute. With prefix "p/", "p//a%20b.txt?v=1" gives "a
    // b.txt"; if only slashes are left, npos makes erase clear them all.
    path.erase(0, path.find_first_not_of('/'));
    return PathInside(folder, path);
}

FolderHttpClient::FolderHttpClient(std::string prefix, std::filesystem::path folder, IHttpClient& others)
    : _prefix(std::move(prefix)), _folder(std::move(folder)), _others(others) {}

void FolderHttpClient::Start(HttpRequest request, HttpReply reply) {
    if (!request.url.starts_with(_prefix)) return _others.Start(std::move(request), std::move(reply));
    if (request.method != HttpMethod::Get) {
        return reply.Deliver({.status = 405, .statusMessage = "Method Not Allowed"});
    }
    // The task holds the finished path and a copy of the reply, so it touches no member of the
    // client.
    _reads.Start(RunInBackground(
        [file = FileOfAddress(_prefix, _folder, request.url), reply] { reply.Deliver(Serve(file)); }));
}

}  // namespace Engine
