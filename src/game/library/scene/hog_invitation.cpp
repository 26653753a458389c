/*
 * Decides whether to queue the hidden-pet popup, and notes when it did. ShouldShowHogPopup reads
 * stored values, config and the count of finished matches without changing anything.
 * TryShowHogPopup adds the check for the popup's template, queues the view and stores the time
 * that the cool-down later reads.
 */
#include "game/library/scene/hog_invitation.h"

#include "data/configs/game_configs_accessor.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/scene/templates.h"
#include "frame/locator/di.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/player_prefs_keys.h"
#include "frame/time/time_data.h"
#include "frame/utils/parse_int.h"
#include "game/shared/views/view_manager.h"

namespace Tindra {
namespace {

using namespace Orvane;
using namespace PlayerPrefsKeys;

constexpr int cDefaultShowLimit = 3;
constexpr int cDefaultTriggerImages = 2;
constexpr int cDefaultCooldown = 86400;

bool IsCooldownOver() {
    if (!AppStorage::HasKey(KeyHogPopupLastShown)) return true;
    const auto lastShown = ParseInt64(AppStorage::Get(KeyHogPopupLastShown, ""));
    // A time that can't be read counts as still cooling down, unlike a missing one.
    if (!lastShown) return false;
    const std::int64_t now = TimeData::ServerUnixTimeNow();
    // With the default, a popup at 1,000,000 blocks through 1,086,400, since equality is not
    // enough.
    return *lastShown < now - GameConfigsAccessor::GetIntConstant("hog_popup_cooldown", cDefaultCooldown);
}

}  // namespace

bool ShouldShowHogPopup(MetaEntryTrigger trigger) {
    auto* profiles = DI::TryGet<IProfilesManager>();
    if (!profiles || !GameConfigsAccessor::Instance()->IsHogEnabled() ||
        AppStorage::Get(KeyHogEntered, false))
        return false;
    const int showLimit = GameConfigsAccessor::GetIntConstant("hog_popup_show_limit", cDefaultShowLimit);
    if (AppStorage::Get(KeyHogPopupRejectCount, 0) >= showLimit) return false;

    const int beginnerImages =
        GameConfigsAccessor::GetIntConstant("hog_popup_trigger_images", cDefaultTriggerImages);
    // With the default of 2, players with 0 to 2 finished matches are beginners and skip the
    // cool-down; from 3 on the launch rule below applies.
    if (std::ssize(profiles->GetFinishedMatches()) <= beginnerImages)
        return trigger == MetaEntryTrigger::ReturnToMeta;
    return trigger == MetaEntryTrigger::MetaLoaded && IsCooldownOver();
}

void TryShowHogPopup(MetaEntryTrigger trigger) {
    if (!Engine::Templates::Current().Has(ViewTemplate(ViewData::HogPopup)) || !ShouldShowHogPopup(trigger))
        return;
    ViewManager::Instance()->QueueView({.viewName = ViewData::HogPopup});
    // Stored for beginners too, so the cool-down counts from their last popup when they move on to
    // the launch rule. It must use the same server clock as IsCooldownOver.
    AppStorage::Add(KeyHogPopupLastShown, std::to_string(TimeData::ServerUnixTimeNow()));
}

}  // namespace Tindra
