// A fault in the sources, with the file and the entry that hold it.
#pragma once

#include <stdexcept>
#include <string>

namespace Tindra::Content {

class ContentError final : public std::runtime_error {
public:
    ContentError(const std::string& where, const std::string& what)
        : std::runtime_error(where + ": " + what) {}
};

// Runs `work`, and blames `where` for any failure that does not name a place of its own.
template <class Work>
auto Blaming(const std::string& where, Work work) {
    try {
        return work();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        throw ContentError(where, error.what());
    }
}

}  // namespace Tindra::Content
