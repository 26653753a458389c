// Opens links and files with the desktop's own opener, never through a shell.
#pragma once

#include "platform/opener.h"

namespace Platform {

class DesktopOpener final : public IOpener {
public:
    explicit DesktopOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

    // Refuses what is not a link, and links to local files: a link may come from a server. A link to the
    // shipped content opens the file that it names.
    bool OpenUrl(const std::string& url) override;
    bool OpenFile(const std::filesystem::path& file) override;

private:
    bool Launch(std::string argument);

    std::string _program;
};

}  // namespace Platform
