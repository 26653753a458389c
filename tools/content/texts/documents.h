// The pages that ship beside the game in each of its languages, for the desktop to open: the privacy policy,
// the terms of use.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Tindra::Content {

class OutputTree;

class Documents final {
public:
    // Reads <language>/<name>.html. Every language must have the pages that English has and no others, each a
    // UTF-8 page that says its language. Throws ContentError.
    Documents(const std::filesystem::path& folder, const std::vector<std::string>& languages);

    // Each to the same place below legal/.
    void Write(OutputTree& output) const;

private:
    std::map<std::filesystem::path, std::string> _pages;
};

}  // namespace Tindra::Content
