/*
 * Works out offline segment labels from the stored account creation time and the token counts in
 * the profiles. The age labels overlap, so a young account collects several of them.
 */
#include "app/online/offline_labels.h"

#include "data/profiles/profiles_manager_interface.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/player_prefs_keys.h"
#include "frame/time/time_data.h"
#include "frame/utils/parse_int.h"
#include "game/shared/inventory/token_ids.h"

namespace Tindra {
namespace {

using namespace Orvane;
using std::chrono::days;
using std::chrono::hours;

struct AgeLabel {
    std::chrono::seconds below;
    const char* label;
};

constexpr AgeLabel cAgeLabels[] = {
    {hours(8), "less_8h_after_install_0"}, {hours(24), "less_24h_after_install_0"},
    {days(3), "less_3d_after_install_0"},  {days(5), "less_5d_after_install_0"},
    {days(7), "less_7d_after_install_0"},
};

constexpr std::uint32_t cHighCurrencyCount = 10;

}  // namespace

std::vector<std::string> CreateOfflineLabels(const IProfilesManager& profiles) {
    std::vector<std::string> labels;
    // A timestamp that does not parse gives no age labels, but the token labels below are still
    // worked out.
    if (const auto createdAt =
            ParseInt64(AppStorage::Get(PlayerPrefsKeys::KeyAccountCreationTimestamp, ""))) {
        const std::int64_t now = TimeData::ToUnixTimeLong(TimeData::ServerDateTimeNow());
        for (const auto& [below, label] : cAgeLabels) {
            // True while the account is younger than the limit. At two days old it fails the 8 and
            // 24 hour limits and gets the labels for 3, 5 and 7 days.
            if (*createdAt > now - below.count()) labels.emplace_back(label);
        }
    }
    if (profiles.GetTokenCount(TokenIds::cNoInterAds) != 0 || profiles.GetTokenCount(TokenIds::cNoAds) != 0)
        labels.emplace_back("no_ads_users_0");
    // The larger count decides, not the sum: 9 hints and 9 wands do not qualify, 10 of either do.
    if (std::max(profiles.GetTokenCount(TokenIds::cHint), profiles.GetTokenCount(TokenIds::cWand)) >=
        cHighCurrencyCount)
        labels.emplace_back("high_currency_users_0");
    return labels;
}

}  // namespace Tindra
