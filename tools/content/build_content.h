// The whole build: from the readable sources to the shipped files and the content server's tree.
#pragma once

#include <filesystem>
#include <ostream>

namespace Tindra::Content {

struct BuildFolders {
    std::filesystem::path sources;
    std::filesystem::path pictures;  // The recipes; the tests bring their own.
    std::filesystem::path cache;
    std::filesystem::path output;
};

// Throws ContentError for a fault in the sources. A `sharpness` below 1 shrinks the levels' pictures.
void BuildContent(const BuildFolders& folders, std::ostream& progress, float sharpness = 1);

}  // namespace Tindra::Content
