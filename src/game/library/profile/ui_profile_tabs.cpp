/*
 * Draws the two tabs and reports which is selected. The click handlers and outside callers go
 * through SelectTab, which restyles both tabs, reads the counts from the cached lists and then
 * raises OnTabSelected.
 */
#include "game/library/profile/ui_profile_tabs.h"

#include "engine/log/logger.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "frame/locator/di.h"
#include "game/catalogue/matches_provider.h"
#include "game/shared/inventory/app_data_provider_interface.h"
#include "game/shared/styles/ui_style.h"

namespace Tindra {
namespace {

using namespace Engine;

const Logger cLog{"UIProfileTabs"};

}  // namespace

void UIProfileTab::SetCountLabel(int count) const {
    _refs.labelCount.SetText(count >= 0 ? std::to_string(count) : "");
}

void UIProfileTab::ChangeState(bool selected) const {
    const Color white = UIStyle::ColorForGroup(StyledColorGroup::PureWhite);
    // Only the font changes; the rest of the label's style is kept.
    TextStyle style = _refs.label.Style();
    style.font = selected ? Font::ExtraBold : Font::SemiBold;

    _refs.background.SetActive(selected);
    _refs.label.SetStyle(style);
    _refs.label.SetColor(selected ? white : UIStyle::ColorForGroup(StyledColorGroup::DeSelectedColor));
    // An unselected count borrows the colour the label has just been given, so the label must be
    // set first.
    _refs.labelCount.SetColor(selected ? Theme::cAccent : _refs.label.GetColor());
    _refs.highlight.SetColor(selected ? white : Color::Clear());
}

void UIProfileTabs::SelectTab(int index) {
    const MyWorkCategories& lists = Orvane::DI::Get<IAppDataProvider>()->Matches()->CachedMyWorkCategories();
    for (int each = 0; each < std::ssize(_tabs); ++each) {
        // Tab 0 is in progress and tab 1 finished, the order of the constructor.
        const CategoryViewData& list = each == 0 ? *lists.InProgress : *lists.Finished;
        _tabs[each]->ChangeState(each == index);
        _tabs[each]->SetCountLabel(static_cast<int>(list.Matches().size()));
    }
    // Raised even if the tab was already selected; UIMyWorkController drops the repeat.
    OnTabSelected.Raise(index);
}

void UIProfileTabs::HandleClickFirstTab() {
    cLog.Info("UIProfileTabs.HandleClickFirstTab");
    SelectTab(0);
}

void UIProfileTabs::HandleClickSecondTab() {
    cLog.Info("UIProfileTabs.HandleClickSecondTab");
    SelectTab(1);
}

}  // namespace Tindra
