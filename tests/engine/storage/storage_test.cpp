/*
 * Exercises file access and the key-value store, mostly where something goes wrong: missing paths,
 * concurrent reads, failed writes, a copied live database and a damaged one. Absent data comes
 * back as nullopt while a failed operation throws, and the tests hold these outcomes apart. A test
 * declares its folder first, so that it outlives the stores and threads using it.
 */
#include <thread>

#include "engine/storage/files.h"
#include "engine/storage/key_value_store.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(Files, TellsMissingFromEmptyFromUnreadable) {
    const Testing::TempFolder folder;
    WriteFile(folder / "a/b/empty", "");
    EXPECT_EQ(ReadFile(folder / "a/b/empty"), "");
    EXPECT_EQ(ReadFile(folder / "a/missing"), std::nullopt);
    EXPECT_THROW(ReadFile(folder / "a"), fs::filesystem_error);
}

TEST(Files, ReaderNeverSeesAPartOfAWrite) {
    const Testing::TempFolder folder;
    // The contents differ in length and in every byte, so a mixed or shortened read equals
    // neither.
    const std::string first(100'000, 'a'), second(50'000, '\0');
    const auto file = folder.Write("file", first);
    // Its destructor requests a stop and joins, also when an assertion leaves the test early.
    const std::jthread writer([&](const std::stop_token& stop) {
        for (int i = 0; !stop.stop_requested(); ++i)
            WriteFile(file, i % 2 ? first : second, Durability::CacheOnly);
    });
    for (int i = 0; i < 200; ++i) {
        const auto bytes = ReadFile(file);
        ASSERT_TRUE(bytes == first || bytes == second);
    }
}

TEST(Files, FailedWriteLeavesNothingBehind) {
    const Testing::TempFolder folder;
    folder.Write("taken/file", "kept");
    // The target is a folder with a file in it. The count of one shows that no temporary file
    // stays beside it.
    EXPECT_THROW(WriteFile(folder / "taken", "bytes"), fs::filesystem_error);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, PathInsideRefusesWaysOut) {
    EXPECT_EQ(PathInside("/in", "a/..b/c"), "/in/a/..b/c");
    for (const auto& path : {""s, "/etc/passwd"s, ".."s, "a/../../b"s, "a\0b"s}) {
        EXPECT_EQ(PathInside("/in", path), std::nullopt) << path;
    }
}

TEST(KeyValueStore, KeepsEachValueWithItsKind) {
    KeyValueStore store;
    const auto awkward = "'; DROP TABLE entries; --\0\xff"s;
    store.SetString(awkward, awkward);
    store.SetString("digits", "007");
    store.SetString("empty", {});
    store.SetString("count", "replaced");
    // A key holds one value, so the integer replaces the string and GetString then finds nothing.
    store.SetInt("count", INT64_MIN);
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_EQ(store.GetString("digits"), "007");
    EXPECT_EQ(store.GetString("empty"), "");
    EXPECT_EQ(store.GetInt("count"), INT64_MIN);
    EXPECT_EQ(store.GetInt("digits"), std::nullopt);
    EXPECT_EQ(store.GetString("count"), std::nullopt);

    store.Remove("count");
    EXPECT_FALSE(store.HasKey("count"));
    EXPECT_TRUE(store.HasKey("empty"));
    store.Clear();
    EXPECT_FALSE(store.HasKey("empty"));
}

TEST(KeyValueStore, WriteSurvivesWithoutAClose) {
    const Testing::TempFolder folder;
    KeyValueStore store(folder / "live/store.db");
    store.SetInt("sessions", 1);
    // Copied while the store is still open, with whatever side files exist, as a crash would leave
    // it.
    fs::copy(folder / "live", folder / "crashed");
    EXPECT_EQ(KeyValueStore(folder / "crashed/store.db").GetInt("sessions"), 1);
}

TEST(KeyValueStore, DamagedFileIsSetAside) {
    const Testing::TempFolder folder;
    const Testing::LogCapture log;
    KeyValueStore store(folder.Write("store.db", std::string(5000, 'x')));
    store.SetInt("sessions", 1);
    EXPECT_EQ(store.GetInt("sessions"), 1);
    EXPECT_TRUE(fs::exists(folder / "store.db.damaged"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
}

}  // namespace
}  // namespace Engine
