/*
 * Makes a folder of its own for each object and owns it until destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>

#include "engine/storage/files.h"

namespace Testing {

TempFolder::TempFolder() {
    // `mkdtemp` replaces the six X in place, so the name needs a writable string.
    auto name = (std::filesystem::temp_directory_path() / "tindra-test-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    _path = std::filesystem::canonical(name);
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& relative, std::string_view bytes) const {
    Engine::WriteFile(_path / relative, bytes, Engine::Durability::CacheOnly);
    return _path / relative;
}

}  // namespace Testing
