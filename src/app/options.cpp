/*
 * Turns the command line into Options and runs the program with them. Declare gives the parser a
 * handler for each option, and the handlers fill the Options while parsing. Values are checked
 * there too, so a bad size or server address fails as a parse error, before the program's own code
 * starts.
 */
#include "app/options.h"

#include <cstdio>
#include <regex>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace Tindra {
namespace {

constexpr int cBadUsage = 2;
constexpr int cSmallestSide = 100;
constexpr int cLargestSide = 8192;

Engine::Vec2i ParseSize(const std::string& text) {
    std::smatch match;
    // At most five digits a side keeps std::stoi from overflowing. 99999x500 gets through here and
    // is refused by the range check.
    if (std::regex_match(text, match, std::regex(R"((\d{1,5})x(\d{1,5}))"))) {
        const Engine::Vec2i size{std::stoi(match[1]), std::stoi(match[2])};
        // Testing the smaller side against 100 and the larger against 8192 covers both: 375x812
        // passes, 80x600 does not.
        if (std::min(size.x, size.y) >= cSmallestSide && std::max(size.x, size.y) <= cLargestSide)
            return size;
    }
    throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}, not '{}'",
                                                     cSmallestSide, cLargestSide, text));
}

std::string ParseServer(const std::string& text) {
    // Needs a host right after the slashes and allows no spaces. The text is returned unchanged,
    // with or without a path.
    if (std::regex_match(text, std::regex(R"(https?://[^\s/]+(/\S*)?)"))) return text;
    throw CLI::ValidationError("--server",
                               fmt::format("expected an http:// or https:// address, not '{}'", text));
}

void Declare(CLI::App& parser, Options& options) {
    const auto option = [&parser](const char* name, const char* value, const char* help,
                                  const std::function<void(const std::string&)>& take) {
        return parser.add_option_function(name, take, help)->option_text(value);
    };
    option("--data-dir", "DIR", "Keep saved games and caches here instead of in the home folder",
           [&](const std::string& text) { options.dataDir = text; });
    option("--content", "DIR", "Read the pictures, tables and texts from here", [&](const std::string& text) {
        options.contentDir = text;
    })->check(CLI::ExistingDirectory);
    option("--server", "URL", "Play online against this server instead of offline",
           [&](const std::string& text) { options.server = ParseServer(text); });
    option("--size", "WxH", "The window's size in pixels, such as 375x812",
           [&](const std::string& text) { options.size = ParseSize(text); });
}

}  // namespace

int RunWithOptions(const ProgramInfo& program, int argc, const char* const* argv,
                   const std::function<int(const Options&)>& run) {
    Options options;
    CLI::App parser(program.description, program.name);
    parser.footer(program.helpFooter);
    // The handlers keep references to options, so it has to stay alive and in place until parsing
    // is over.
    Declare(parser, options);
    try {
        parser.parse(argc, argv);
        // Runs inside the try block, so that what it throws also ends as a message and an exit
        // code.
        return run(options);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError in CLI11, so it has to be caught first; otherwise
        // --help would end as bad usage.
        fmt::print("{}", parser.help());
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.name, error.what());
        return cBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace Tindra
