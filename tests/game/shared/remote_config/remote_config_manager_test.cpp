/*
 * These tests check that fetched values are stored as override files and take effect only when the
 * game data is next loaded. Run writes the remote values, loads the data, starts the manager and
 * brings up analytics a little later; the tests then advance time to let the fetch happen. A new
 * launch is played by resetting the process state and loading the data again.
 */
#include "game/shared/remote_config/remote_config_manager.h"

#include "ads_analytics/trackers/cloud_analytics_tracker.h"
#include "data/configs/config_files.h"
#include "data/configs/game_configs_accessor.h"
#include "engine/storage/files.h"
#include "support/data/game_data.h"
#include "support/frame_fixture.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;

namespace {

struct RemoteConfigTest : FrameFixture {
    // The feature starts ahead of analytics, which it has to wait for.
    void Run(std::string_view values) {
        WriteFile(platform.folders.data / "remote_config.json", values);
        LoadGameData();
        // Initialization reports done at once although analytics is missing, so the waiting and
        // fetching go on behind it.
        EXPECT_TRUE(manager.InitializeAsync({}).IsDone());
        Advance(0.3s);
        Object::Create("Analytics")
            .Add<AnalyticsManager>(AnalyticsManager::Settings{
                .trackers = {[] { return std::make_unique<CloudAnalyticsTracker>(); }}});
        AnalyticsManager::Initialize(true);
    }

    Tindra::RemoteConfigManager manager;
};

TEST_F(RemoteConfigTest, ValuesReplaceTheirTablesAtTheNextLaunchUpToTheFirstBadOne) {
    // The order of the keys matters. The unknown table and the empty value are passed over,
    // constants is stored, the broken ads text stops the work, and the empty packs after it is not
    // reached.
    Run(R"({"not_a_table": 1, "tokens": "",
            "constants": {"Constants": [{"Name": "remote", "Sets": [{"Value": "7", "IsDefault": true}]}]},
            "ads": "{broken", "packs": {}})");
    Advance(1s);
    EXPECT_THAT(log.Problems(), testing::Contains("Fetch exception: Malformed JSON of config ads"));
    // The value is already stored, but the running session keeps its old tables and answers with
    // the default.
    EXPECT_EQ(GameConfigsAccessor::GetIntConstant("remote", 0), 0);

    ResetProcessState();
    RenewAppData();
    LoadGameData();
    EXPECT_EQ(GameConfigsAccessor::GetIntConstant("remote", 0), 7);
    EXPECT_FALSE(GameConfigsAccessor::Instance()->ConfigAdsTypes().empty());
    EXPECT_FALSE(GameConfigsAccessor::Instance()->ConfigPacks().empty());
}

TEST_F(RemoteConfigTest, AFailedFetchWritesNothing) {
    Run("not JSON");
    Advance(1s);
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "Fetch failed, status:Failure"));
    EXPECT_FALSE(exists(ConfigFiles::OverrideFolder()));
}

TEST_F(RemoteConfigTest, DestroyingItEndsTheWorkQuietly) {
    Run(R"({"ads": {}})");
    // The manager goes before time moves on, so the fetch must end without an error and without an
    // override folder.
    Await(manager.DestroyAsync({}));
    Advance(1s);
    EXPECT_THAT(log.Messages(LogLevel::Error), testing::IsEmpty());
    EXPECT_FALSE(exists(ConfigFiles::OverrideFolder()));
}

}  // namespace
