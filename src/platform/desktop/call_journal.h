// A file of JSON lines, one for each call that a phone would make to an outside service.
#pragma once

#include <filesystem>
#include <fstream>

#include "engine/core/json.h"

namespace Platform {

class CallJournal final {
public:
    // "analytics/<name>.jsonl" in the data folder, made by the first line. A full one becomes "<name>.old".
    explicit CallJournal(const std::string& name);

    // The line has "time", in Unix milliseconds, then "call", then the fields. A failure is logged once.
    void Write(const char* call, const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());

private:
    void Open();

    std::filesystem::path _file;
    std::ofstream _stream;
    bool _hasFailed = false;
};

}  // namespace Platform
