/*
 * Checks the storage helpers on the folders and stores of the fixture's platform: saved files,
 * moves, folder removal, message and JSON files, and the key-value store AppStorage. Much of it
 * fixes how a failure is told, which differs by helper: false, an empty optional, the caller's
 * default or an exception. After a failed save or move the old content must still be there.
 */
#include "client_config_crc/config_crc.pb.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/json_utils.h"
#include "frame/storage/persistent_utils.h"
#include "frame/storage/resources_utils.h"
#include "support/frame_fixture.h"

using namespace Orvane;
using namespace Testing;

using StorageTest = FrameFixture;

TEST_F(StorageTest, ASaveLeavesOneFileAndReadsBackWithoutItsMark) {
    EXPECT_EQ(Await(PersistentUtils::LoadAsync("hog/Progress", {})), std::nullopt);
    EXPECT_TRUE(PersistentUtils::Save("hog/Progress", "old"));
    EXPECT_TRUE(PersistentUtils::Save("hog/Progress", "né"));
    // The file starts with the UTF-8 byte order mark, which LoadAsync takes off again below.
    EXPECT_EQ(IOUtils::ReadBinaryFile(platform.folders.data / "hog/Progress"), "\xEF\xBB\xBFné");
    // After two saves the folder holds a single entry, so no temporary or backup file may stay
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(platform.folders.data / "hog"), {}), 1);

    // "hog/Progress" is a file and cannot serve as a folder, so this save has to fail without
    // harming it.
    EXPECT_FALSE(PersistentUtils::Save("hog/Progress/below a file", "x"));
    EXPECT_EQ(Await(PersistentUtils::LoadAsync("hog/Progress", {})), "né");
}

TEST_F(StorageTest, AMoveThatFailsKeepsTheTarget) {
    const auto target = platform.root.Write("data/target", "old");
    platform.root.Write("data/source", "new");
    platform.root.Write("data/folder/file", "");
    // Three reasons to refuse: no source, a target that may not be overwritten, and a folder that
    // would replace a file.
    EXPECT_FALSE(PersistentUtils::Move("missing", "target", true));
    EXPECT_FALSE(PersistentUtils::Move("source", "target", false));
    EXPECT_FALSE(PersistentUtils::Move("folder", "target", true));
    EXPECT_EQ(IOUtils::ReadTextFile(target), "old");
    EXPECT_TRUE(PersistentUtils::Move("source", target, true));
    EXPECT_EQ(IOUtils::ReadTextFile(target), "new");
}

TEST_F(StorageTest, AFullFolderIsRemovedOnlyOnRequest) {
    platform.root.Write("a/b/c", "");
    EXPECT_FALSE(IOUtils::RemoveDirectory(platform.root / "a", false));
    EXPECT_TRUE(IOUtils::IsFileExist(platform.root / "a/b/c"));
    EXPECT_TRUE(IOUtils::RemoveDirectory(platform.root / "a", true));
    // The folder is already gone, and removing nothing counts as false.
    EXPECT_FALSE(IOUtils::RemoveDirectory(platform.root / "a", true));
}

TEST_F(StorageTest, MessagesAndJsonTellMissingFromMalformed) {
    using Entry = ClientProto::LocalizationCacheEntry;
    Entry entry;
    entry.set_crc(7);
    IOUtils::WriteBinaryObject(platform.folders.content / "resources/a/Good.bytes", entry);
    // The name is given without the "resources" folder and the ".bytes" ending, which the helper
    // adds.
    EXPECT_EQ(ResourcesUtils::ReadBinaryObject<Entry>("a/Good")->crc(), 7u);
    EXPECT_FALSE(ResourcesUtils::ReadBinaryObject<Entry>("a/Missing"));
    // The byte FF announces a further byte that never comes, so the message is malformed and not
    // just empty.
    EXPECT_THROW(IOUtils::ReadBinaryObject<Entry>(platform.root.Write("bad", "\xFF")), std::runtime_error);

    // The folder "new" does not exist yet, so saving has to create it.
    JSONUtils::SaveToJson(std::vector{1, 2}, platform.root / "new/list");
    EXPECT_EQ(JSONUtils::LoadFromJson<std::vector<int>>(platform.root / "new/list"), (std::vector{1, 2}));
    EXPECT_ANY_THROW(JSONUtils::LoadFromJson<int>(platform.root / "missing"));
}

TEST_F(StorageTest, TheStoreKeepsBooleansAsIntegersAndLiteralsAsText) {
    EXPECT_EQ(AppStorage::Get("flag", 5), 5);
    AppStorage::Add("flag", true);
    EXPECT_EQ(AppStorage::Get("flag", 0), 1);
    AppStorage::Add("flag", 2);
    // A stored 2 gives false: it is neither converted to true as C++ would do nor replaced by the
    // default.
    EXPECT_FALSE(AppStorage::Get("flag", true));
    // A literal is a pointer, which C++ would rather turn into a bool than a string, so text needs
    // its own handling.
    AppStorage::Add("word", "0");
    EXPECT_EQ(AppStorage::Get("word", ""), "0");

    // A damaged store's number beyond an int is no value, not a wrapped one.
    for (const std::int64_t stored : {std::int64_t{1} << 32, -(std::int64_t{1} << 40)}) {
        platform.preferences.SetInt("flag", stored);
        EXPECT_EQ(AppStorage::Get("flag", 5), 5) << stored;
    }
}

TEST_F(StorageTest, CredentialsNeverStayInThePlainStore) {
    using namespace PlayerPrefsKeys;
    platform.preferences.SetString(KeyDeviceToken, "left over");
    // Reading is enough to move a value left in the plain store: it is still returned, and the
    // checks below find it only in the protected one.
    EXPECT_EQ(AppStorage::Get(KeyDeviceToken, ""), "left over");
    AppStorage::Add(KeyFacebookAccessToken, "secret");

    for (const char* key : {KeyDeviceToken, KeyFacebookAccessToken}) {
        EXPECT_FALSE(platform.preferences.HasKey(key));
        EXPECT_TRUE(platform.protectedStorage.values.contains(key) && AppStorage::HasKey(key));
        AppStorage::Remove(key);
        EXPECT_FALSE(AppStorage::HasKey(key));
    }
}
