// What the server hands out of the built content: the tables, the translations and the tree of files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "configs/configs.pb.h"

namespace Tindra::Backend {

struct PublishedItem {
    std::uint32_t crc = 0;
    std::string bytes;
};

// The tables and the translations are read once; the files at every request.
struct PublishedContent {
    // Throws when the folder holds no built content.
    explicit PublishedContent(std::filesystem::path contentFolder);

    // None for a path that names no file inside the folder.
    std::optional<std::string> File(std::string_view path) const;

    std::filesystem::path folder;
    configs::GetMetadataResponse metadata;  // but for the checksums
    std::map<std::uint32_t, PublishedItem> tables;
    std::map<std::string, PublishedItem> translations;  // by the name of the set
};

}  // namespace Tindra::Backend
