/*
 * Turns the chosen work type into a page of the pager and a state of the placeholder and tabs.
 * Loading a type and deleting a picture both end in ShowNoWorkPlaceholder, which reads the cached
 * lists afresh.
 */
#include "game/library/profile/ui_my_work_controller.h"

#include "engine/log/logger.h"
#include "engine/scene/object.h"
#include "game/catalogue/matches_provider.h"
#include "game/library/profile/my_works_scroll_controller.h"
#include "game/library/scene/meta_controller.h"
#include "game/shared/inventory/app_data_provider_interface.h"

namespace Tindra {
namespace {

const Engine::Logger cLog{"UIMyWorkController"};

}  // namespace

void UIMyWorkController::ShowWorkType(MyWorkType type) {
    // exchange stores the new type and yields the old one, so only a change loads.
    if (std::exchange(_workType, type) != type) TryLoadWorkType();
}

void UIMyWorkController::DeleteMatch(const std::string& matchId) {
    _refs.scroll.DeleteMatch(matchId);
    ShowNoWorkPlaceholder();
}

void UIMyWorkController::OnCreate() {
    Keep(MetaRequests::Current().OnMatchDeletionRequested.Subscribe(
        [this](const std::string& matchId) { DeleteMatch(matchId); }));
}

void UIMyWorkController::TryLoadWorkType() {
    if (!_provider || _workType == MyWorkType::Unknown) return;
    _refs.scroll.ChangeTab(_workType == MyWorkType::InProgress ? 0 : 1);
    ShowNoWorkPlaceholder();
}

void UIMyWorkController::ShowNoWorkPlaceholder() const {
    const MyWorkCategories& lists = _provider->Matches()->CachedMyWorkCategories();
    const auto& shown = (_workType == MyWorkType::InProgress ? lists.InProgress : lists.Finished)->Matches();
    _refs.placeholder.SetActive(shown.empty());
    // With 0 in progress and 3 finished, the first tab shows the placeholder but the tabs stay, so
    // the player can still reach the finished ones.
    _refs.tabButtons.SetActive(!lists.InProgress->Matches().empty() || !lists.Finished->Matches().empty());
    cLog.Info("Show {0} matches with progress data...", shown.size());
}

}  // namespace Tindra
