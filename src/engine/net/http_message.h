// An HTTP request, and how it ended.
#pragma once

#include <chrono>
#include <string>

#include "engine/net/http_headers.h"

namespace Engine {

enum class HttpMethod { Get, Post };

struct FormFile {
    std::string field;
    std::string fileName;
    std::string contentType;
    std::string_view bytes;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;
    // Real time. Zero or infinity is no limit.
    std::chrono::duration<double> connectTimeout = std::chrono::seconds(20);
    std::chrono::duration<double> timeout = std::chrono::seconds(60);

    // Makes this a multipart/form-data POST of one file.
    void SetForm(const FormFile& file);
};

enum class HttpOutcome {
    Finished,  // a whole response arrived, whatever its status
    Failed,    // no connection, a refused certificate, a body that was cut off
    Aborted,   // the client was shut down first
    ConnectionTimedOut,
    TimedOut,
};

// Only a finished one has a status, headers and a body; the others have an error.
struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Finished;
    int status = 0;
    std::string statusMessage;
    HttpHeaders headers;  // names in lower case
    std::string body;
    std::string error;

    static HttpResponse Failure(std::string error, HttpOutcome outcome = HttpOutcome::Failed) {
        return {.outcome = outcome, .error = std::move(error)};
    }

    // Finished with a status from 200 to 299, or 304.
    bool IsSuccess() const;
};

}  // namespace Engine
