#include "engine/log/file_appender.h"

#include <spdlog/sinks/rotating_file_sink.h>

namespace Engine {
namespace {

constexpr size_t cMaxFileBytes = size_t{2} << 20;
constexpr size_t cOlderFilesKept = 1;

}  // namespace

FileAppender::FileAppender(const std::filesystem::path& file, LogLayout layout)
    : _layout(std::move(layout)),
      _sink(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, cMaxFileBytes, cOlderFilesKept)) {
    _sink->set_pattern("%v");
}

void FileAppender::Append(const LogEvent& event) {
    const auto line = _layout.Render(event);
    _sink->log({"", spdlog::level::info, line});
    _sink->flush();  // the lines just before a crash are the ones that matter
}

}  // namespace Engine
