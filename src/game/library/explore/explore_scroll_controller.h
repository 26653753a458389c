// The explore tab's list: one cell for each pack group, under the header with the daily widget.
#pragma once

#include "game/library/scrollers/one_colum_scroll_controller.h"
#include "game/shared/main_screen/data_linked.h"
#include "game/shared/scroller/header_link.h"

namespace Tindra {

class MetaScrollHeader;

class ExploreScrollController final : public OneColumScrollController,
                                      public IDataLinked,
                                      public IHeaderLink {
public:
    static constexpr HeaderSettings cHeaderWithDaily{.maxHeight = 305, .minHeight = 216};
    static constexpr HeaderSettings cHeaderWithoutDaily{.maxHeight = 100, .minHeight = 100};

    // The data cell's template is linked with a `PackGroupScrollData`. The header may be null.
    ExploreScrollController(Engine::RecyclingList& scroller, OneColumSettings settings,
                            Engine::Handle<MetaScrollHeader> header);

    void LinkWithProvider(IAppDataProvider& provider) override;

    Engine::RecyclingList& GetMainScroller() const override { return Scroller(); }
    HeaderPlaceholder* GetHeaderPlaceholder() const override { return _headerPlaceholder.Get(); }

private:
    float GetCellViewSize(Engine::RecyclingList& list, int dataIndex) override;
    Engine::CellView& GetCellView(Engine::RecyclingList& list, int dataIndex) override;

    Engine::Handle<MetaScrollHeader> _header;
    Engine::Handle<HeaderPlaceholder> _headerPlaceholder;
};

}  // namespace Tindra
