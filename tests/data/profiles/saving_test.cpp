/*
 * Checks how player data reaches the disk and the server and comes back. A save writes the changed
 * parts to scrambled files in the user's folder and uploads a changed wallet under a higher
 * version. The fake service holds each upload until the test answers it, which shows what happens
 * while one is in flight. LoadPlayerData plays the next launch and reads the files again.
 */
#include "engine/storage/files.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/compression_utils.h"
#include "frame/storage/hidden_helpers.h"
#include "frame/time/time_data.h"
#include "pdata/pdata_game_base.pb.h"
#include "pdata/pdata_shared.pb.h"
#include "profiles_fixture.h"
#include "support/fake_online.h"

namespace {

using namespace Orvane;
using namespace Testing;
using MSPData::PDataWallet;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

class PlayerDataSaving : public ProfilesFixture {
protected:
    // Bound after the base fixture has loaded the profile, so that first load runs without this
    // service.
    PlayerDataSaving() { DI::Bind<IOnline>(online); }

    fs::path Folder() const { return platform.folders.data / CurrentAppData().UserID() / "pdata"; }
    std::uint64_t Version() const { return profiles.WalletPdata()->version().dataver(); }
    // Answers the upload in flight with this code and no response message.
    void Answer(int code) { Engine::CallOnce(online.diru.answer, code, nullptr); }

    // A set sorts the names, so tests can list them in a fixed order whatever the file system
    // returns.
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder())) names.insert(entry.path().filename());
        return names;
    }

    FakeOnline online;
};

TEST_F(PlayerDataSaving, ThreeScrambledFilesAreReadBackEqual) {
    EXPECT_EQ(profiles.GetAccountLang(), "EN");
    profiles.ApplyServerSharedPdata(
        Share<MSPData::PDataShared>(R"({"Settings": {"NameData": {"Name": "Åsa 猫"}}})"));
    // The byte \xff is not valid UTF-8; it must neither break the save nor be lost on the way
    // back.
    profiles.SetAttributionData("net\xff", "", "", "");
    GiveTokens("money", 7);
    PaintPicture("fox", 3, 9);
    EXPECT_FALSE(fs::exists(Folder()));
    SavePlayerData();

    EXPECT_THAT(Files(), ElementsAre("gameBase.bytes", "shared.bytes", "wallet.bytes"));
    // Once unscrambled, the file is JSON whose PdataStream is a string that holds JSON itself.
    const auto record =
        nlohmann::json::parse(HiddenHelpers::Unhide(*Engine::ReadFile(Folder() / "wallet.bytes")));
    EXPECT_EQ(record,
              nlohmann::json({{"version", 1}, {"PdataStream", MessageToJson(*profiles.WalletPdata())}}));

    const ProfilesManager& relaunched = LoadPlayerData();
    EXPECT_TRUE(MessagesEqual(*relaunched.WalletPdata(), *profiles.WalletPdata()));
    EXPECT_TRUE(MessagesEqual(*relaunched.GameBasePData(), *profiles.GameBasePData()));
    EXPECT_EQ(relaunched.GetAccountName(), "Åsa 猫");
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(PlayerDataSaving, OnlyWhatChangedIsWritten) {
    SavePlayerData();
    // With the folder gone, even one needless write would bring it back.
    fs::remove_all(Folder());
    SavePlayerData();
    EXPECT_FALSE(fs::exists(Folder()));

    // An answer from the server marks the shared part as changed even when it is empty. The wallet
    // is untouched, so its version stays 2 until the tokens below raise it to 3.
    profiles.ApplyServerSharedPdata(Share<MSPData::PDataShared>("{}"));
    SavePlayerData();
    EXPECT_THAT(Files(), ElementsAre("shared.bytes"));
    EXPECT_EQ(Version(), 2u);

    GiveTokens("money", 1);
    SavePlayerData();
    EXPECT_THAT(Files(), ElementsAre("shared.bytes", "wallet.bytes"));
    EXPECT_EQ(Version(), 3u);
}

TEST_F(PlayerDataSaving, NothingIsSavedBeforeTheLoad) {
    ProfilesManager unloaded(std::make_shared<PdataLoaderRepository>(),
                             std::make_shared<ProfilesContainer>());
    // A save at this point would replace the player's stored data with an empty profile.
    Await(unloaded.SaveAsync({}));
    EXPECT_FALSE(fs::exists(Folder()));
    EXPECT_EQ(unloaded.GetTokenCount("money"), 0u);
}

TEST_F(PlayerDataSaving, AFailedWriteIsRepeatedWithoutAnotherVersionOrUpload) {
    // A file under the folder's name makes each write fail, while the upload still goes out and is
    // answered.
    Engine::WriteFile(Folder(), "a file in the folder's place");
    GiveTokens("money", 5);
    SavePlayerData();
    Answer(200);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "failed to save wallet pdata to disk"));

    fs::remove(Folder());
    // Nothing has changed since, yet all three files are still owed to the disk. The repeat keeps
    // version 2 and sends no second upload.
    SavePlayerData();
    EXPECT_EQ(Files().size(), 3u);
    EXPECT_EQ(Version(), 2u);
    EXPECT_EQ(online.diru.uploads.size(), 1u);
    EXPECT_EQ(LoadPlayerData().GetTokenCount("money"), 5u);
}

TEST_F(PlayerDataSaving, AnUnreadableFileIsSetAside) {
    int number = 0;
    // In turn: plain text, an empty file, a record without a version and a record with a field the
    // wallet does not know.
    for (const std::string& content :
         {std::string("not scrambled"), std::string(), HiddenHelpers::Hide(R"({"PdataStream": "{}"})"),
          HiddenHelpers::Hide(R"({"version": 1, "PdataStream": "{\"Nonsense\": 1}"})")}) {
        Engine::WriteFile(Folder() / "wallet.bytes", content);
        log.Clear();
        // The game goes on with a new wallet, which starts at version 1.
        EXPECT_EQ(LoadPlayerData().WalletPdata()->version().dataver(), 1u);
        SavePlayerData();
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "wallet.bytes"));
        // The old content is kept byte for byte, under a number that rises so that an earlier file
        // is not overwritten.
        EXPECT_EQ(Engine::ReadFile(Folder() / fmt::format("wallet.bytes.unreadable-{0}", ++number)), content);
    }
}

TEST_F(PlayerDataSaving, UploadsGoOneAtATimeAndOnlyWhenReady) {
    const auto change = [] {
        GiveTokens("money", 1);
        SavePlayerData();
    };
    // Neither an unready nor an offline service gets an upload, but both changes are saved and
    // raise the version to 3.
    online.isReady = false;
    change();
    online.isReady = online.isOfflineMode = true;
    change();
    EXPECT_THAT(online.diru.uploads, IsEmpty());

    online.isOfflineMode = false;
    // The first of these goes out as version 4. The second has to wait for its answer, and the 100
    // tokens are not saved at all.
    change();
    change();
    GiveTokens("money", 100);
    ASSERT_EQ(online.diru.uploads.size(), 1u);
    // Even a failed answer frees the queue, and the waiting upload starts without another save.
    Answer(500);
    EXPECT_THAT(log.Problems(), ElementsAre("failed to save wallet profile on backend"));
    ASSERT_EQ(online.diru.uploads.size(), 2u);

    const auto& request = online.diru.uploads[1];
    EXPECT_EQ(request.userid(), CurrentAppData().UserID());
    const auto& entry = request.profiles().at(3);
    EXPECT_EQ(entry.profileid(), 3u);
    // A new wallet has version 1 and four saved changes make it 5. The upload carries the state
    // last saved, so it has 4 tokens and not 104.
    EXPECT_EQ(entry.version(), 5u);
    const auto sent =
        MessageFromBytes<PDataWallet>(CompressionUtils::DecompressFromZip(entry.payload())).value();
    EXPECT_EQ(sent.walletinfo().tokens().actualtokens(0).count(), 4u);

    // A client that is torn down never answers, which must not block the queue.
    online.diru.answer = nullptr;
    StepFrames();
    change();
    EXPECT_EQ(online.diru.uploads.size(), 3u);
}

TEST_F(PlayerDataSaving, TheServersWalletWinsUnlessItIsOlder) {
    PaintPicture("fox", 1, 9);
    SavePlayerData();
    EXPECT_TRUE(profiles.IsMatchStarted("fox", 0));

    profiles.ApplyServerWalletPdata(nullptr);
    // The save above made the local wallet version 2, so version 1 is older and ignored, as is a
    // null wallet.
    profiles.ApplyServerWalletPdata(Share<PDataWallet>(R"({"Version": {"DataVer": 1}})"));
    EXPECT_TRUE(profiles.IsMatchStarted("fox", 0));

    // On equal versions the server wins, and the local match is gone.
    profiles.ApplyServerWalletPdata(Share<PDataWallet>(R"({"Version": {"DataVer": 2}})"));
    EXPECT_FALSE(profiles.IsMatchStarted("fox", 0));
    // Taking over the server's wallet is no change of the player's, so the version is not raised.
    SavePlayerData();
    EXPECT_EQ(Version(), 2u);
}

TEST_F(PlayerDataSaving, AnAccountWithoutACreationTimeIsSixDaysOld) {
    const auto age = [] {
        return TimeData::ServerUnixTimeNow() -
               std::stoll(AppStorage::Get(PlayerPrefsKeys::KeyAccountCreationTimestamp, ""));
    };
    SavePlayerData();
    platform.clock.Advance(10s);
    LoadPlayerData();
    // The creation time was stored earlier and survives the relaunch, so the age is just the 10
    // seconds that passed.
    EXPECT_EQ(age(), 10);

    // Without a stored time the load sets one 6 * 86400 = 518400 seconds in the past.
    AppStorage::Remove(PlayerPrefsKeys::KeyAccountCreationTimestamp);
    LoadPlayerData();
    EXPECT_EQ(age(), 6 * 86400);
}

}  // namespace
