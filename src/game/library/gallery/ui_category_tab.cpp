/*
 * Shows one category's translated name, and turns a click into a request for that category. The
 * click does not change the look of the tab: `UICategories` calls `SetSelected` once the request
 * reaches it.
 */
#include "game/library/gallery/ui_category_tab.h"

#include "data/localization/localization_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/analytics_values.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/utils/text_case.h"
#include "game/library/scene/meta_controller.h"
#include "game/shared/styles/ui_style.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

void UICategoryTab::LinkWith(CategoryViewDataPtr category) {
    _category = std::move(category);
    // A key of "Animals" gives "category_animals", which serves both as the object's name and as
    // the key of the translation.
    const std::string key = ToLowerCase("category_" + _category->CategoryLocKey());
    GetObject().SetName(key);
    _label.SetText(ToSentenceCase(LocalizationManager::GetText(key)));
}

void UICategoryTab::SetSelected(bool isSelected) const {
    _label.SetColor(UIStyle::ColorForGroup(isSelected ? StyledColorGroup::SelectedColor
                                                      : StyledColorGroup::DeSelectedColor));
    // Works on a copy of the label's style, so that everything but the font is kept.
    TextStyle style = _label.Style();
    style.font = isSelected ? Font::ExtraBold : Font::SemiBold;
    _label.SetStyle(style);
}

void UICategoryTab::OpenCategory() const {
    MetaController::RequestCategorySelection(_category);
}

void UICategoryTab::OnPointerClick(const PointerEvent&) {
    OpenCategory();
    AnalyticsManager::LeaveBreadcrumb("click_ui_tab_category");
    // `exchange` returns the old value, so only the first click gets through, while the breadcrumb
    // above is left every time.
    if (!std::exchange(_tabClickedSentToAnalytics, true)) {
        OrvaneAnalytics::UserActivity(_category->CategoryLocKey(), BAUserActivityAction::action_tab_click);
    }
}

}  // namespace Tindra
