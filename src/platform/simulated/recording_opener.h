// An opener that starts no program, and remembers what it was given.
#pragma once

#include <vector>

#include "platform/opener.h"

namespace Platform {

struct RecordingOpener final : IOpener {
    bool OpenUrl(const std::string& url) override {
        urls.push_back(url);
        return succeeds;
    }
    bool OpenFile(const std::filesystem::path& file) override {
        files.push_back(file);
        return succeeds;
    }

    std::vector<std::string> urls;
    std::vector<std::filesystem::path> files;
    bool succeeds = true;
};

}  // namespace Platform
