/*
 * Turns remote config values into override files for the game's tables. Initialisation starts a
 * background fetch and returns at once. The fetch waits for the analytics tracker, fetches and
 * activates the values, then writes one file for each value whose name is a known table.
 * Destruction cancels the token that the whole chain shares.
 */
#include "game/shared/remote_config/remote_config_manager.h"

#include "ads_analytics/trackers/cloud_analytics_tracker.h"
#include "client_config_crc/config_crc.pb.h"
#include "data/configs/config_files.h"
#include "data/configs/game_configs_accessor.h"
#include "engine/log/logger.h"
#include "engine/storage/files.h"
#include "engine/tasks/waits.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/app/app_settings.h"
#include "frame/storage/crc_generate_utils.h"
#include "platform/remote_config.h"
#include "protocol/message.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;
using Platform::FetchStatus;

const Logger cLog{"RemoteConfigManager"};

constexpr Seconds cPollPeriod = 100ms;
constexpr std::chrono::hours cMinimumCacheAge{12};

// False for a key that names no table. Throws for a text that is not that table.
bool WriteOverride(const GameConfigsAccessor& tables, const std::string& name, const std::string& json) {
    // Remote values may share the store with unrelated keys, so an unknown name is skipped without
    // an error. An empty text is skipped too, and never reaches the parser.
    const auto found = tables.ConfigNameToIdMap().find(name);
    if (found == tables.ConfigNameToIdMap().end() || json.empty()) return false;
    const int id = found->second;

    ClientProto::ConfigCrcEntry entry;
    entry.set_configdata(MessageToBytes(*tables.GetConfigDescriptor(id)->ParseJson(json)));
    // Computed over the bytes just stored in the entry, not over the JSON, so the config data must
    // be set first.
    entry.set_crc(CrcGenerateUtils::Compute(entry.configdata()));
    WriteFile(ConfigFiles::FileOf(ConfigFiles::OverrideFolder(), id), ConfigFiles::Encode(entry),
              Durability::CacheOnly);
    return true;
}

Task<> FetchAndWriteAsync(CancellationToken token) {
    while (!AnalyticsManager::IsInitialized<CloudAnalyticsTracker>()) co_await Delay(cPollPeriod, token);

    auto& remoteConfig = Platform::Get<Platform::IRemoteConfig>();
    const bool isDev = AppSettings::Instance().ServerType == eServerType::Dev;
    co_await WithCancellation(remoteConfig.FetchAsync(isDev ? 0h : cMinimumCacheAge), token);
    // Leaving here keeps the override files of earlier launches as they are, since nothing has
    // been written yet.
    if (const FetchStatus status = remoteConfig.LastFetchStatus(); status != FetchStatus::Success) {
        cLog.Warn("Fetch failed, status:{0}", status == FetchStatus::Failure ? "Failure" : "Pending");
        co_return;
    }
    co_await WithCancellation(remoteConfig.ActivateAsync(), token);

    // One of its own, for the names and parsers: the game's exists only once the tables are loaded.
    const GameConfigsAccessor tables;
    for (const auto& [name, json] : remoteConfig.AllValues()) {
        // The pause comes only after a write, which spreads parsing and file work over frames.
        // Skipped values cost no frame.
        if (WriteOverride(tables, name, json)) co_await NextFrame(token);
    }
}

}  // namespace

Task<> RemoteConfigManager::InitializeInternal(CancellationToken token) {
    // Linked to the caller's token, so the fetch ends when either that one or our own source is
    // cancelled.
    _cancellationTokenSource = CancellationTokenSource::Linked({token});
    Tasks().Start(FetchAsync(_cancellationTokenSource.Token()));
    return {};
}

Task<> RemoteConfigManager::DestroyAsync(CancellationToken) {
    // Only signals the fetch. The returned task does not wait for it to finish.
    _cancellationTokenSource.Cancel();
    return {};
}

Task<> RemoteConfigManager::FetchAsync(CancellationToken token) {
    try {
        co_await FetchAndWriteAsync(token);
    } catch (const std::exception& error) {
        // Once the token is cancelled, whatever was thrown is dropped unreported, because stopping
        // is then expected. Failures of a live fetch go to both analytics and the log.
        if (token.IsCancelled()) co_return;
        AnalyticsManager::LogException(error);
        cLog.Error("Fetch exception: {0}", error.what());
    }
}

}  // namespace Tindra
