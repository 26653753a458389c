// A picture bundle as a whole, and each kind of entry in an archive that is otherwise sound.
#include "data/bundle/bundle_file.h"
#include "data/bundle/zip_archive.h"
#include "engine/render/image_codec.h"
#include "engine/storage/files.h"
#include "fuzz/entrance.h"
#include "support/built_content.h"

namespace Fuzz {
namespace {

using namespace std::string_literals;
using namespace Tindra;

// Only BundleError counts as a refusal. Any other exception goes on to the fuzzer.
void Read(std::string_view file) {
    Tolerate<BundleError>([file] { ReadBundle(file); });
}

// Unpacks an archive into entries that WriteZip can take again. They are marked as not
// compressible, as they are rewritten for each input.
std::vector<ZipEntry> EntriesOf(const std::string& file) {
    const ZipReader zip(file);
    std::vector<ZipEntry> entries;
    for (const std::string& name : zip.Names())
        entries.push_back({name, zip.Read(name, SIZE_MAX).value(), /*isCompressible=*/false});
    return entries;
}

}  // namespace

std::vector<Entrance> MakeEntrances() {
    const std::string file = Engine::ReadFile(Testing::BuiltContent() / "bundles-v1" /
                                              Testing::PictureId("plain") / "bundleAndroid_small")
                                 .value();
    const PictureBundle bundle = ReadBundle(file);
    const std::string& image = bundle.upscaled.value();
    // The image reader refuses by its return value, so it has no Tolerate around it. The second
    // sample is the same picture as a JPEG.
    std::vector<Entrance> entrances{
        {{file}, Read},
        {{image, Engine::EncodeJpeg(Engine::DecodeImage(image).value())},
         [](std::string_view bytes) { Engine::DecodeImage(bytes); }},
    };

    // A change to the archive's own bytes hardly ever gets past its checksums.
    const std::vector<ZipEntry> entries = EntriesOf(file);
    for (const std::string& name : {"data"s, "outline"s, std::to_string(bundle.masks.begin()->first)}) {
        // A name that is not in the archive gives an index past the end, and at() below then stops
        // the target at its start.
        const auto index = std::ranges::find(entries, name, &ZipEntry::name) - entries.begin();
        entrances.push_back({{entries.at(index).bytes}, [entries, index](std::string_view bytes) {
                                 // Each input changes a fresh copy, so the other entries stay
                                 // sound. Writing the archive anew gives it checksums that match
                                 // the changed bytes.
                                 std::vector<ZipEntry> changed = entries;
                                 changed[index].bytes = bytes;
                                 Read(WriteZip(changed));
                             }});
    }
    return entrances;
}

}  // namespace Fuzz
