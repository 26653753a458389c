// The pages that list pictures: a category's and a pack's.
#pragma once

#include "game/catalogue/view_data/pack_data.h"
#include "game/shared/cells/page_view_data.h"
#include "game/shared/main_screen/match_origin.h"

namespace Tindra {

// The configuration may have it leave out pictures that were finished before this session.
class MatchScrollPageData final : public PageViewData {
public:
    MatchScrollPageData(CategoryViewDataPtr data, UIMatchContext context, const std::string& screenId,
                        const std::string& tabId, bool inMyWorks);

    const CategoryViewDataPtr& GetCategory() const { return _category; }

private:
    CategoryViewDataPtr _category;
};

using MatchScrollPageDataPtr = std::shared_ptr<MatchScrollPageData>;

class PackScrollPageData final : public PageViewData {
public:
    explicit PackScrollPageData(const PackData& data);
};

}  // namespace Tindra
