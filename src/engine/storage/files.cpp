/*
 * Reads whole files and replaces them in one step. Writing goes to a temporary file in the same
 * folder, which is then renamed over the target, so a reader finds the old content or the new, not
 * a part. Failures are thrown as `filesystem_error`; a missing file is an empty result when
 * reading.
 */
#include "engine/storage/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* what, const fs::path& path) {
    // Read `errno` before anything else here can change it.
    const std::error_code cause(errno, std::generic_category());
    throw fs::filesystem_error(what, path, cause);
}

class Descriptor final {
public:
    Descriptor(const fs::path& path, int flags, mode_t mode = 0)
        : _fd(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    ~Descriptor() {
        if (IsOpen()) close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return _fd >= 0; }
    int Get() const { return _fd; }

private:
    int _fd;
};

fs::path TemporaryBeside(const fs::path& file) {
    // The process id and the counter keep concurrent writers, in this process or another, off each
    // other's files.
    static std::atomic<unsigned> count;
    return file.parent_path() / fmt::format(".{0}-{1}.tmp", getpid(), count++);
}

void WriteNew(const fs::path& file, std::string_view bytes, Durability durability, FileAccess access) {
    // The umask still takes bits away from these modes.
    const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC, access == FileAccess::OwnerOnly ? 0600 : 0666);
    if (!out.IsOpen()) Fail("cannot create", file);
    while (!bytes.empty()) {
        // `write` may take less than it was given: if 4096 of 10000 bytes go out, the loop
        // continues with 5904.
        const auto written = TEMP_FAILURE_RETRY(write(out.Get(), bytes.data(), bytes.size()));
        if (written < 0) Fail("cannot write", file);
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    // Before the rename, so that the final name does not reach the disk ahead of its content.
    if (durability == Durability::Synced && fsync(out.Get()) != 0) Fail("cannot sync", file);
}

// A rename is only durable once its folder is. Some file systems cannot sync a folder, and say EINVAL.
void SyncFolder(const fs::path& path) {
    const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
    if (!folder.IsOpen() || (fsync(folder.Get()) != 0 && errno != EINVAL)) Fail("cannot sync", path);
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    const Descriptor in(file, O_RDONLY);
    if (!in.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    struct stat status{};
    if (!in.IsOpen() || fstat(in.Get(), &status) != 0) Fail("cannot open", file);

    // The size is only a hint: the system's own files report none.
    constexpr size_t cSpareBytes = 4096;
    // A file of 100 bytes gets a buffer of 4196: one read brings 100, the next brings 0 and the
    // string is cut to 100.
    std::string bytes(static_cast<size_t>(status.st_size) + cSpareBytes, '\0');
    for (size_t size = 0;;) {
        // A full buffer must grow first, as a read of no bytes returns 0 and would pass for the
        // end of the file.
        if (size == bytes.size()) bytes.resize(size * 2);
        const auto got = TEMP_FAILURE_RETRY(read(in.Get(), bytes.data() + size, bytes.size() - size));
        if (got < 0) Fail("cannot read", file);
        if (got == 0) {
            bytes.resize(size);
            return bytes;
        }
        size += static_cast<size_t>(got);
    }
}

void WriteFile(const fs::path& file, std::string_view bytes, Durability durability, FileAccess access) {
    // Made absolute because a bare file name has an empty parent path, which can be neither
    // created nor opened.
    const auto folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);
    const auto temporary = TemporaryBeside(file);
    try {
        WriteNew(temporary, bytes, durability, access);
        fs::rename(temporary, file);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    // If this throws, the new content is already in place under its name.
    if (durability == Durability::Synced) SyncFolder(folder);
}

std::optional<fs::path> PathInside(const fs::path& folder, std::string_view relative) {
    const fs::path path(relative);
    // A NUL would end the path early in the system calls.
    if (path.empty() || path.is_absolute() || relative.find('\0') != std::string_view::npos)
        return std::nullopt;
    // Compares whole steps of the text without asking the disk: `a/../b` is refused, `a..b` is
    // accepted.
    if (std::ranges::any_of(path, [](const fs::path& step) { return step == ".."; })) return std::nullopt;
    return folder / path;
}

}  // namespace Engine
