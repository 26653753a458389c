#include <map>

#include <gmock/gmock.h>

#include "app/bootstrap/game_setup.h"

namespace Tindra {
namespace {

// A second line under a name that is taken replaces the first builder without a word.
template <class Entry>
std::map<std::string, int> Repeated(const std::vector<Entry>& entries) {
    std::map<std::string, int> counts;
    for (const Entry& entry : entries) ++counts[entry.name];
    std::erase_if(counts, [](const auto& count) { return count.second == 1; });
    return counts;
}

TEST(GameTables, NameEachSceneAndTemplateOnce) {
    const GameSetup setup = MakeGameSetup();
    EXPECT_THAT(Repeated(setup.scenes), testing::IsEmpty());
    EXPECT_THAT(Repeated(setup.templates), testing::IsEmpty());
}

}  // namespace
}  // namespace Tindra
