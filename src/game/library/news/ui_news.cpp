/*
 * Fills the header with tabs: a single one for the hunt mode when the config enables it, otherwise
 * one per chosen pack. The choice takes the enabled regular news in their configured order and
 * matches them to the provider's packs, then tops the list up from those packs. Tabs are created
 * from templates under the scroll's content and kept in a list, whose size decides whether paging
 * is on and through which later state updates reach them.
 */
#include "game/library/news/ui_news.h"

#include <algorithm>

#include "config_game/config_news_types.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "engine/log/logger.h"
#include "engine/scene/templates.h"
#include "engine/ui/scroll/scroll_view.h"
#include "engine/ui/scroll/snap_pager.h"
#include "game/catalogue/matches_provider.h"
#include "game/library/news/ui_pack_tab.h"
#include "game/shared/inventory/app_data_provider_interface.h"
#include "game/shared/main_screen/main_screen_parts.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const Logger cLog{"UINews"};

constexpr std::size_t cLeastPackTabs = 3;

// Keeps the order of the groups and of the packs within them, which is also the order in which
// fillers are taken.
std::vector<PackDataPtr> AllPacks(const MatchesProvider& matches) {
    std::vector<PackDataPtr> packs;
    for (const PackGroupDataPtr& group : matches.PackGroups()) {
        packs.insert(packs.end(), group->Packs.begin(), group->Packs.end());
    }
    return packs;
}

std::vector<ConfigPtr<MSConfigGame::NewsType>> EnabledRegularNews() {
    std::vector<ConfigPtr<MSConfigGame::NewsType>> news;
    for (const auto& [name, type] : GameConfigsAccessor::Instance()->NewsTypes()) {
        if (type->category() == "regular" && type->isenabled()) news.push_back(type);
    }
    // A stable sort leaves types with the same order value as the config listed them.
    std::ranges::stable_sort(news, {}, &MSConfigGame::NewsType::order);
    return news;
}

// Joins three sources: the news type's id finds the regular entry, and the entry's category is
// compared with the pack ids. A type that lacks either match is skipped.
std::vector<PackNews> ChoosePacks(const std::vector<PackDataPtr>& packs) {
    const auto entries = GameConfigsAccessor::Instance()->RegularNewsTypes();
    std::vector<PackNews> chosen;
    for (const auto& type : EnabledRegularNews()) {
        const auto entry =
            std::ranges::find(entries, type->newstypeid(), &MSConfigGame::RegularNewsType::newstypeid);
        if (entry == entries.end()) continue;
        const auto pack = std::ranges::find(packs, (*entry)->category(), &PackData::PackId);
        if (pack != packs.end()) chosen.push_back({*pack, *entry});
    }
    // With one configured pack this adds up to two more, and with three or more it adds none. The
    // null entry makes the tab fall back to the pack's own name.
    for (const PackDataPtr& pack : packs) {
        if (chosen.size() < cLeastPackTabs) chosen.push_back({pack, nullptr});
    }
    return chosen;
}

}  // namespace

void UINews::LinkWithProvider(IAppDataProvider& provider) {
    if (GameConfigsAccessor::Instance()->IsHogEnabled()) {
        CreateNewsTab(MetaTemplates::cCritterHuntNewsTab, FeatureTabKeys::cCritterHunt, {});
    } else {
        SetupWithPacksRealData(*provider.Matches());
    }

    const bool canPage = _uiNewsTabs.size() > 1;
    _refs.scrollSnap.SetEnabled(canPage);
    _refs.scrollRect.SetEnabled(canPage);
    _refs.pagingControls.SetActive(canPage);
    // Comes last, when the tabs are already in the content and paging has been switched on or off.
    _refs.scrollSnap.ArrangePanels();
}

void UINews::UpdateNewsState() {
    // The list holds no null, since a missing template returns before anything is added.
    for (UINewsTab* tab : _uiNewsTabs) tab->UpdateState();
}

UINewsTab* UINews::CreateNewsTab(const std::string& templateName, std::string id, const std::any& data) {
    if (!Templates::Current().Has(templateName)) {
        cLog.Error("Prefab not found! {0}", templateName);
        return nullptr;
    }
    auto& tab = Templates::Current()
                    .Instantiate(templateName, _refs.scrollRect.Content().GetObject())
                    .Get<UINewsTab>();
    tab.Construct(std::move(id), data);
    // The list keeps plain pointers, so a tab has to outlive its place in it.
    return _uiNewsTabs.emplace_back(&tab);
}

// A pager that is switched off does not follow the window by itself.
void UINews::OnRectChanged() {
    _refs.scrollSnap.ArrangePanels();
}

void UINews::SetupWithPacksRealData(const MatchesProvider& matches) {
    for (const PackNews& news : ChoosePacks(AllPacks(matches)))
        CreateNewsTab(UIPackTab::cTemplate, news.pack->PackId, news);
}

}  // namespace Tindra
