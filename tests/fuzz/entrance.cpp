// libFuzzer's two entry points, over a target's entrances.
#include "fuzz/entrance.h"

#include <cstdint>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/storage/files.h"

namespace {

const std::vector<Fuzz::Entrance>& Entrances() {
    static const auto* const entrances = new std::vector(Fuzz::MakeEntrances());
    return *entrances;
}

}  // namespace

// When the last argument is a folder, it is the corpus, and gets the samples.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path corpus = (*argv)[*argc - 1];
    for (std::size_t index = 0; index < Entrances().size() && is_directory(corpus); ++index) {
        int number = 0;
        for (const std::string& sample : Entrances()[index].samples) {
            Engine::WriteFile(corpus / fmt::format("sample-{}-{}", index, ++number),
                              static_cast<char>(index) + sample, Engine::Durability::CacheOnly);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return -1;
    Entrances()[data[0] % Entrances().size()].read({reinterpret_cast<const char*>(data + 1), size - 1});
    return 0;
}
