/*
 * Finds a drawing's file through the package's JSON index and returns only the markup inside its
 * root element. A name missing from the index, or a file that cannot be read, ends in
 * std::runtime_error.
 */
#include "content/art/installed_drawings.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/storage/files.h"

namespace Tindra::Content {
namespace {

constexpr std::string_view cPackageFolder = "/usr/share/rubygems-integration/all/gems/gemojione-3.3.0";

std::string ReadPackageFile(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(cPackageFolder) / name;
    std::optional<std::string> text = Engine::ReadFile(file);
    if (!text)
        throw std::runtime_error(fmt::format("cannot read {}: is ruby-gemojione installed?", file.string()));
    return std::move(*text);
}

}  // namespace

std::string ElementsOf(const std::string& svg) {
    // The search for '>' starts at the opening tag, so one that closes an XML prolog is passed
    // over.
    const std::size_t start = svg.find('>', svg.find("<svg")) + 1;
    return svg.substr(start, svg.rfind("</svg>") - start);
}

std::string ReadInstalledDrawing(const std::string& name) {
    // Parsed on the first call and kept; if that throws, the next call tries again.
    static const nlohmann::json cIndex = nlohmann::json::parse(ReadPackageFile("config/index.json"));
    if (!cIndex.contains(name)) throw std::runtime_error(fmt::format("unknown drawing \"{}\"", name));
    return ElementsOf(
        ReadPackageFile(fmt::format("assets/svg/{}.svg", cIndex[name].at("unicode").get<std::string>())));
}

}  // namespace Tindra::Content
