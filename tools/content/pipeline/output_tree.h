// The built content folder. It touches only the files that differ, and sweeps away those no longer made.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Tindra::Content {

// Every `path` is relative to the folder.
class OutputTree final {
public:
    // Refuses a folder that holds anything but built content, since finishing would delete it.
    explicit OutputTree(std::filesystem::path folder);

    void Write(const std::filesystem::path& path, std::string_view bytes);

    // Shares the file's storage where the file system can, so `cached` must never change.
    void Link(const std::filesystem::path& path, const std::filesystem::path& cached);

    // Lets the game load the file by this key.
    void AddToCatalogue(const std::string& key, const std::filesystem::path& path);

    // Writes the catalogue and removes everything that this run did not make.
    void Finish();

private:
    std::filesystem::path Claim(const std::filesystem::path& path);

    std::filesystem::path _folder;
    std::set<std::filesystem::path> _made;
    std::map<std::filesystem::path, std::filesystem::path> _firstLinkTo;
    std::map<std::string, std::filesystem::path> _catalogue;
};

}  // namespace Tindra::Content
