/*
 * Appends each call as one line of JSON to a file that is opened on the first write and flushed
 * after every line. Once the file has grown past its limit it is closed and renamed, and the next
 * write starts a new one.
 */
#include "platform/desktop/call_journal.h"

#include "engine/log/logger.h"
#include "platform/clock.h"
#include "platform/folders.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

const Engine::Logger cLog{"CallJournal"};

constexpr std::streamoff cMaxBytes = 4 << 20;

}  // namespace

CallJournal::CallJournal(const std::string& name)
    : _file(Get<Folders>().data / "analytics" / (name + ".jsonl")) {}

void CallJournal::Write(const char* call, const nlohmann::ordered_json& fields) {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(Get<IClock>().Now());
    nlohmann::ordered_json line{{"time", now.time_since_epoch().count()}, {"call", call}};
    // A field named "time" or "call" would replace the value set above.
    line.update(fields);

    if (!_stream.is_open()) Open();
    // Invalid UTF-8 is replaced, since dump would otherwise throw.
    _stream << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    if (!_stream) {
        if (!std::exchange(_hasFailed, true)) cLog.Warn("Cannot write to {0}", _file);
    } else if (_stream.tellp() > cMaxBytes) {
        _stream.close();
        std::error_code ignored;
        // An earlier ".old" file is overwritten, so at most two files exist.
        fs::rename(_file, fs::path(_file).replace_extension(".old"), ignored);
    }
}

void CallJournal::Open() {
    std::error_code ignored;  // the write then fails
    fs::create_directories(_file.parent_path(), ignored);
    _stream.open(_file, std::ios::app);
}

}  // namespace Platform
