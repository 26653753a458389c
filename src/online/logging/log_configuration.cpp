#include "online/logging/log_configuration.h"

#include <pugixml.hpp>

#include "online/logging/log_appenders.h"

namespace Orvane {
namespace {

using namespace Engine;

[[noreturn]] void Reject(std::string_view what) {
    throw std::invalid_argument(fmt::format("Invalid logging configuration: {0}", what));
}

LogLevel LevelOf(const pugi::xml_node& node, const char* attribute = "level") {
    const char* name = node.attribute(attribute).as_string("DEBUG");
    const auto level = ParseLogLevel(name);
    if (!level) Reject(name);
    return *level;
}

std::shared_ptr<LogAppender> MakeAppender(const pugi::xml_node& node, const std::string& defaultFileName) {
    const std::string_view type = node.attribute("type").as_string();
    const pugi::xml_attribute pattern = node.attribute("layout");
    const LogLayout layout = pattern ? LogLayout(pattern.as_string()) : LogLayout();

    if (type == "ConsoleLogAppender") return std::make_shared<ConsoleLogAppender>(layout);
    if (type == "CrashReportAppender") return std::make_shared<CrashReportAppender>();
    if (type != "CacheFileLogAppender") Reject(type);
    try {
        return std::make_shared<CacheFileLogAppender>(
            node.attribute("file").as_string(defaultFileName.c_str()), layout);
    } catch (const std::exception& error) {
        WriteToConsole(LogLevel::Warn, fmt::format("No log file is written: {0}", error.what()));
        return nullptr;
    }
}

}  // namespace

LogConfiguration LogConfiguration::Parse(const std::string& xml, const std::string& defaultFileName) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        Reject(result.description());
    const pugi::xml_node root = document.child("logging");
    if (!root) Reject("no <logging> element");

    LogConfiguration configuration{.rootLevel = LevelOf(root), .onlineLevel = LevelOf(root, "onlineLevel")};
    for (const pugi::xml_node& logger : root.children("logger"))
        configuration.loggerLevels[logger.attribute("name").as_string()] = LevelOf(logger);
    for (const pugi::xml_node& node : root.children("appender")) {
        if (auto appender = MakeAppender(node, defaultFileName))
            configuration.destinations.push_back({std::move(appender), LevelOf(node)});
    }
    return configuration;
}

}  // namespace Orvane
