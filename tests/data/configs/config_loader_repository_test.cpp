/*
 * Runs the config repository through launches and refreshes against a fake server, following the
 * token table from its files to what the game accessor returns. A launch picks among an override,
 * an earlier download and the shipped file; a refresh sends the client's checksums and applies and
 * stores the tables in the answer. Each Relaunch clears the process state but leaves the files,
 * which is how a download reaches the next launch.
 */
#include "data/configs/config_loader_repository.h"

#include "config_game/config_token_types.pb.h"
#include "configs/configs.pb.h"
#include "data/configs/app_configs.h"
#include "data/configs/config_files.h"
#include "data/localization/localization_manager.h"
#include "engine/storage/files.h"
#include "frame/storage/compression_utils.h"
#include "support/data/game_data.h"
#include "support/fake_online.h"
#include "support/frame_fixture.h"

namespace Orvane {
namespace {

using namespace Testing;

// The id of the token table, which is also the name of its file in each of the three folders
// below.
constexpr int cTokens = 2;
// Stored or zipped correctly, this gets past the unwrapping and fails only when parsed as a table.
constexpr const char* cNotATable = "\xFF\xFF";

std::string TokensTable(const std::string& id) {
    MSConfigGame::ConfigTokenTypes table;
    table.add_tokentypes()->set_tokentypeid(id);
    return MessageToBytes(table);
}

struct ConfigLoaderRepositoryTest : FrameFixture {
    ConfigLoaderRepositoryTest() {
        LoadEmptyTables();
        // The token table is stored after the empty ones are in place and before Relaunch loads
        // them.
        Store(shipped, TokensTable("shipped"));
        Relaunch();
    }

    static void Store(const std::filesystem::path& file, const std::string& table) {
        ClientProto::ConfigCrcEntry entry;
        entry.set_crc(1);
        entry.set_configdata(table);
        Engine::WriteFile(file, ConfigFiles::Encode(entry));
    }

    // Transport and server are set after the reset and before the repository is built, so that
    // LoadAsync already sees them.
    void Relaunch(eTransportTypes transport = eTransportTypes::Online) {
        ResetProcessState();
        AppSettings::Instance().TransportType = transport;
        DI::Bind<IOnline>(online);
        repository.emplace();
        Await(repository->LoadAsync({}));
    }

    // Starts a refresh, checks that it is still waiting after two frames, then answers with a
    // single table. The server checksum 77 is set before the answer, so a stored download can be
    // told from shipped files, which carry 1.
    void Refresh(int code, const std::string& payload) {
        MSConfigs::GetConfigResponse response;
        auto& item = *response.add_items();
        item.set_id(cTokens);
        item.set_payload(payload);
        auto refresh = repository->SaveAsync({});
        StepFrames(2);
        EXPECT_FALSE(refresh.IsDone());
        online->configs.serverCrcs = {{cTokens, 77}};
        online->configs.answer(code, &response);
        Await(std::move(refresh));
    }

    static std::string Token() {
        return GameConfigsAccessor::Instance()->Tokens()->tokentypes().at(0).tokentypeid();
    }

    const std::filesystem::path shipped = platform.folders.content / "resources/Configs/Game/2.txt";
    const std::filesystem::path downloaded = platform.folders.data / "Configs/Game/2";
    const std::filesystem::path overridden = platform.folders.data / "RemoteConfig/Configs/2";
    std::shared_ptr<FakeOnline> online = std::make_shared<FakeOnline>();
    std::optional<ConfigLoaderRepository> repository;
};

TEST_F(ConfigLoaderRepositoryTest, ADownloadIsAppliedAndReadBackByTheNextOnlineLaunch) {
    Refresh(200, CompressionUtils::CompressToZip(TokensTable("fresh")));
    EXPECT_EQ(online->configs.clientCrcs.size(), 21u);
    EXPECT_EQ(online->configs.clientCrcs.at(cTokens), 1u);
    EXPECT_EQ(Token(), "fresh");
    EXPECT_FALSE(exists(overridden));

    Relaunch();
    EXPECT_EQ(Token(), "fresh");
    EXPECT_EQ(AppGameConfigs::Instance().ConfigsCache().at(cTokens).crc(), 77u);
    // The download is still on disk, but an offline launch passes over it.
    Relaunch(eTransportTypes::Offline);
    EXPECT_EQ(Token(), "shipped");
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(ConfigLoaderRepositoryTest, TheFirstReadableOfOverrideDownloadAndShippedTableIsLoaded) {
    Store(overridden, TokensTable("override"));
    Store(downloaded, TokensTable("download"));
    Relaunch();
    EXPECT_EQ(Token(), "override");
    // Each source fails at a different stage: the override cannot be decoded, while the download
    // decodes but holds no table. Both times the next source takes over instead of the launch
    // failing.
    Engine::WriteFile(overridden, "not scrambled");
    Relaunch();
    EXPECT_EQ(Token(), "download");
    Store(downloaded, cNotATable);
    Relaunch();
    EXPECT_EQ(Token(), "shipped");
}

TEST_F(ConfigLoaderRepositoryTest, AFailedRefreshEndsAndKeepsTheOldTable) {
    // The first payload is good and only its status is bad, the second cannot be unpacked, and the
    // third unpacks to something that is no table. Each must log exactly one problem and leave no
    // file behind.
    const std::pair<int, std::string> failures[] = {
        {500, CompressionUtils::CompressToZip(TokensTable("fresh"))},
        {200, "not gzip"},
        {200, CompressionUtils::CompressToZip(cNotATable)}};
    for (const auto& [code, payload] : failures) {
        Relaunch();
        log.Clear();
        Refresh(code, payload);
        EXPECT_EQ(Token(), "shipped");
        EXPECT_FALSE(exists(downloaded));
        EXPECT_EQ(log.Problems().size(), 1u);
    }
}

TEST_F(ConfigLoaderRepositoryTest, AMissingGameTableIsAskedForButAMissingClientTableIsFatal) {
    remove(shipped);
    Relaunch();
    EXPECT_TRUE(GameConfigsAccessor::Instance()->Tokens()->tokentypes().empty());
    Refresh(200, "not gzip");
    // With no table to take a checksum from, the client sends the invalid value. The failed
    // refresh leaves the table empty, and a later one in the same process can still fill it.
    EXPECT_EQ(online->configs.clientCrcs.at(cTokens), AppConfigsCacherConstants::cInvalidConfigCrc);
    EXPECT_TRUE(log.Contains(
        "configsCache '2' after update from server still has null data! In system 'GameConfigsAccessor'."));
    Refresh(200, CompressionUtils::CompressToZip(TokensTable("fresh")));
    EXPECT_EQ(Token(), "fresh");

    remove(platform.folders.content / "resources/Configs/Client/3.txt");
    EXPECT_THROW(Relaunch(), std::runtime_error);
}

TEST_F(ConfigLoaderRepositoryTest, AnAnswerThatOutlivesTheRepositoryIsIgnored) {
    const auto refresh = repository->SaveAsync({});
    // The request is still open here, so its callback runs after the repository is gone and must
    // neither touch it nor log a problem.
    repository.reset();
    online->configs.answer(500, nullptr);
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

using BuiltInDataTest = FrameFixture;

TEST_F(BuiltInDataTest, EveryTableAndTextLoadsWithoutAServer) {
    LoadGameData();
    EXPECT_NO_THROW(AppGameConfigs::Instance().Init());
    EXPECT_FALSE(GameConfigsAccessor::Instance()->MatchTypes().empty());
    EXPECT_FALSE(GameConfigsAccessor::Instance()->CategoriesTypes().empty());
    EXPECT_EQ(LocalizationManager::GetMonthName(std::chrono::year(2025) / 3 / 5), "March");
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace Orvane
