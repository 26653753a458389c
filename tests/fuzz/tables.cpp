// Each table as a download, and then what the game makes of the tables: their views and the catalogue.
#include "data/configs/app_configs.h"
#include "data/configs/game_configs_accessor.h"
#include "frame/storage/compression_utils.h"
#include "fuzz/entrance.h"
#include "support/game_services_fixture.h"

namespace Fuzz {
namespace {

using namespace Orvane;

// Replaces one table the way a download does, zipped and listed by its id. A new accessor is made
// first, so that views built from the earlier table are not used again.
void Download(int id, std::string_view bytes) {
    GameConfigsAccessor::CreateInstance();
    ConfigUtils::InitAllConfigs(
        {{static_cast<std::uint32_t>(id), 1, CompressionUtils::CompressToZip(bytes)}});
}

void ReadViews(const GameConfigsAccessor& tables) {
    // The results are dropped on purpose. What counts is that each view is built from the tables,
    // as that is where a bad row shows.
    tables.ConfigConstants();
    tables.ConfigCampaign();
    tables.ConfigPacks();
    tables.CategoriesTypes();
    tables.NewsTypes();
    tables.ConfigAdsTypes();
    tables.RewardedChainTriggers();
    tables.ConfigStreakTypes();
    tables.ConfigFeaturedTypes();
    tables.ConfigChestsForProgressTypes();
    tables.ConfigRewardedChainTypes();
    tables.ConfigLocalPushNotifications();
    tables.TradeLots();
    tables.TokenTypeToChestTypes();
    tables.HogDaily();
    tables.HogProgress();
    tables.HogLevels();
    tables.HogDailyMatchPools();
    tables.HogDailyConsPools();
}

class Game : public Testing::GameServicesFixture {
public:
    // A start-up that throws ends on the failure screen, which is a refusal.
    void StartWith(int id, std::string_view bytes, const std::string& shipped) {
        // Parsed once directly, ahead of the download. If this throws, the run ends with the
        // shipped tables still in place.
        GameConfigsAccessor::Instance()->GetConfigDescriptor(id)->ParseBytes(bytes);
        Download(id, bytes);
        Tolerate([this] {
            ReadViews(*GameConfigsAccessor::Instance());
            Testing::LoadPlayerData().InitNewWalletPDataFromConfig();
            Profiles().OnTick();
            StartServices();
        });
        // The shipped table goes back after the start-up, even one that threw, so that the next
        // input again has only one changed table.
        Download(id, shipped);
        log.Clear();
    }
};

}  // namespace

std::vector<Entrance> MakeEntrances() {
    // The fixture lasts as long as the process, so the readers below can keep a reference to it.
    Game& game = Stand<Game>();
    std::vector<Entrance> entrances;
    for (const auto& [tableId, entry] : AppGameConfigs::Instance().ConfigsCache()) {
        // The shipped data is both the sample and the copy that each run restores.
        entrances.push_back({{entry.configdata()},
                             [&game, id = tableId, shipped = entry.configdata()](std::string_view bytes) {
                                 // Outside the start-up only runtime errors count as a refusal. A
                                 // logic error such as std::out_of_range from the parsing is a
                                 // finding.
                                 Tolerate<std::runtime_error>([&] { game.StartWith(id, bytes, shipped); });
                             }});
    }
    return entrances;
}

}  // namespace Fuzz
