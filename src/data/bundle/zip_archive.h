// Zip archives in memory, the container of a picture bundle. Every failure is a BundleError.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace Tindra {

class ZipReader final {
public:
    // `bytes` must outlive the reader.
    explicit ZipReader(std::string_view bytes);

    std::vector<std::string> Names() const;

    // Nothing when there is no such entry. One that would unpack to more than `maxSize` bytes is refused.
    std::optional<std::string> Read(const std::string& name, std::size_t maxSize) const;

private:
    std::unique_ptr<zip, void (*)(zip*)> _archive;
};

struct ZipEntry {
    std::string name;
    std::string bytes;
    bool isCompressible = true;
};

// The same entries always give the same bytes.
std::string WriteZip(const std::vector<ZipEntry>& entries);

}  // namespace Tindra
