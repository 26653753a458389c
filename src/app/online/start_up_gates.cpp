/*
 * Compares configured versions with those of the application and of the accepted policy, and holds
 * the caller at a popup where they call for it. The configuration must be loaded first, because
 * both checks read it. The waits end by a completion source or by cancellation.
 */
#include "app/online/start_up_gates.h"

#include "data/configs/game_configs_accessor.h"
#include "engine/log/logger.h"
#include "engine/tasks/waits.h"
#include "frame/app/app_data.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/player_prefs_keys.h"
#include "frame/time/time_data.h"
#include "frame/utils/parse_int.h"
#include "frame/utils/split.h"
#include "ui/popups/popup_factory_interface.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;
using namespace PlayerPrefsKeys;

const Logger cLog{"OnlineFeaturesHolder"};

// Compared as lists, so 1.2 is lower than 1.2.0.
std::vector<int> ParseVersion(const std::string& text) {
    std::vector<int> numbers;
    // A part that is not a number becomes -1, so the check below refuses it together with negative
    // numbers.
    for (const auto& part : Split(text, '.')) numbers.push_back(ParseInt(part).value_or(-1));
    // The size is tested first because the minimum of an empty list is undefined.
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0)
        throw std::invalid_argument(fmt::format("\"{}\" is not a version", text));
    return numbers;
}

// Without a minimum, or with a version that cannot be read, the player is let in; the latter is
// logged. Parts compare as numbers, so 1.9 is lower than 1.10.
bool IsAppOutdated() {
    const std::string minVersion = GameConfigsAccessor::GetStringConstant("min_app_version", "");
    try {
        return !minVersion.empty() && ParseVersion(CurrentAppData().Version()) < ParseVersion(minVersion);
    } catch (const std::invalid_argument& error) {
        cLog.Error(error.what());
        return false;
    }
}

}  // namespace

Task<> CheckMinAppVersion(std::shared_ptr<IPopupFactory> popups, CancellationToken token) {
    if (!IsAppOutdated()) co_return;
    // Nothing completes this source, so only cancellation ends the wait.
    const CompletionSource<> never;
    popups->GenerateNeedUpdatePopup();
    co_await WithCancellation(never.GetTask(), token);
}

Task<> ShowPrivacyPolicyUpdateIfNeeded(std::shared_ptr<IPopupFactory> popups, CancellationToken token) {
    const int current = GameConfigsAccessor::GetIntConstant("privacy_policy_version", 1);
    if (!CurrentAppData().IsFirstLaunch()) {
        // A player with no stored version counts as having accepted version 1, so the popup waits
        // for a configured 2 or higher.
        if (AppStorage::Get(KeyPrivacyPolicyAcceptVersion, 1) >= current) co_return;
        const CompletionSource<> accepted;
        popups->GeneratePrivacyPolicyUpdatePopup(accepted);
        co_await WithCancellation(accepted.GetTask(), token);
    }
    // Reached on a first launch or after acceptance, so a popup left unanswered is not recorded.
    AppStorage::Add(KeyPrivacyPolicyAcceptVersion, current);
    AppStorage::Add(KeyPrivacyPolicyAcceptTimestamp, static_cast<int>(TimeData::ServerUnixTimeNow()));
}

}  // namespace Tindra
