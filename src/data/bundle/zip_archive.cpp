/*
 * Reads and writes zip archives in memory through libzip sources. Reading and writing both wrap
 * their bytes with SourceOver and open them with Open. The writer starts from an empty source,
 * queues the entries, lets zip_close write the archive into that source and then copies it out.
 * Sources are reference counted: each successful hand-over to an archive is followed by
 * zip_source_keep, so that both the archive and the local pointer can release their own reference.
 */
#include "data/bundle/zip_archive.h"

#include <zip.h>

#include "data/bundle/bundle_error.h"

namespace Tindra {
namespace {

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;
using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;
using File = std::unique_ptr<zip_file_t, int (*)(zip_file_t*)>;

constexpr zip_uint16_t cFirstDosDate = 0x21;  // 1 January 1980
constexpr zip_uint32_t cDeflateLevel = 6;

// The source borrows the bytes without copying or freeing them, so they must outlive it.
Source SourceOver(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) throw std::bad_alloc();
    return source;
}

Archive Open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    Archive archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
    // The text belongs to the error, so it is copied before zip_error_fini releases it.
    const std::string reason = archive ? "" : zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) throw BundleError("not a zip archive: {}", reason);
    zip_source_keep(source.get());  // The archive has taken over one reference.
    return archive;
}

// The entry must stay alive until zip_close, because its bytes are only read and compressed then.
void Add(zip_t* archive, const ZipEntry& entry) {
    Source source = SourceOver(entry.bytes);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) throw BundleError("\"{}\" cannot be added: {}", entry.name, zip_strerror(archive));
    // Kept only after success: a failed add takes no reference, and the local pointer then frees
    // the source.
    zip_source_keep(source.get());
    // Without a fixed date libzip would store the current time, and equal entries would give
    // different archives.
    zip_file_set_dostime(archive, index, 0, cFirstDosDate, 0);
    zip_set_file_compression(archive, index, entry.isCompressible ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                             cDeflateLevel);
}

std::string ReadAll(const Source& source) {
    zip_stat_t stat;
    if (zip_source_stat(source.get(), &stat) < 0 || zip_source_open(source.get()) < 0) {
        throw BundleError("the written archive cannot be read back");
    }
    std::string bytes(stat.size, '\0');
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

}  // namespace

// The temporary source pointer dies with this expression; the archive's own reference keeps the
// source alive.
ZipReader::ZipReader(std::string_view bytes) : _archive(Open(SourceOver(bytes), ZIP_RDONLY)) {}

std::vector<std::string> ZipReader::Names() const {
    std::vector<std::string> names;
    const zip_int64_t count = zip_get_num_entries(_archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        if (const char* name = zip_get_name(_archive.get(), index, 0)) names.emplace_back(name);
    }
    return names;
}

std::optional<std::string> ZipReader::Read(const std::string& name, std::size_t maxSize) const {
    zip_stat_t stat;
    if (zip_stat(_archive.get(), name.c_str(), 0, &stat) < 0) return std::nullopt;
    // The declared size is checked before the buffer is allocated. A size equal to the limit is
    // accepted.
    if (stat.size > maxSize) {
        throw BundleError("\"{}\" is too large: {} bytes, where {} are allowed", name, stat.size, maxSize);
    }
    const File file(zip_fopen_index(_archive.get(), stat.index, 0), zip_fclose);
    if (!file) throw BundleError("\"{}\" is damaged: {}", name, zip_strerror(_archive.get()));

    std::string bytes(stat.size, '\0');
    char surplus = 0;  // Only reading beyond the end compares the checksum.
    // For a declared size of 10, the first read must give 10 and the second 0. A short read, a
    // surplus byte and a checksum error, reported as -1, all end in the exception.
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &surplus, 1) != 0) {
        throw BundleError("\"{}\" is damaged: its size or checksum is wrong", name);
    }
    return bytes;
}

std::string WriteZip(const std::vector<ZipEntry>& entries) {
    const Source target = SourceOver({});
    Archive archive = Open(target, ZIP_TRUNCATE);
    for (const ZipEntry& entry : entries) Add(archive.get(), entry);
    // On failure the archive is still owned here, so its error text can be read before zip_discard
    // drops it.
    if (zip_close(archive.get()) < 0) {
        throw BundleError("the archive cannot be written: {}", zip_strerror(archive.get()));
    }
    std::ignore = archive.release();  // Closing has freed it.
    return ReadAll(target);
}

}  // namespace Tindra
