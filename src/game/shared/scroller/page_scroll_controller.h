// One page of a grid: it deals its cells over columns that scroll together under a sticky header.
#pragma once

#include "game/shared/cells/tindra_cell_view.h"
#include "game/shared/main_screen/main_screen_parts.h"
#include "game/shared/scroller/header_link.h"

namespace Tindra {

// One column. The engine's list already shares a scroll view with its siblings.
using TindraPagedScroller = Engine::RecyclingList;

// Where a picture's cell stood when the picture was opened. Without one the id is empty.
struct MatchPositionData {
    std::string MatchId;
    int ColumnId = -1;
    int IndexInColumn = -1;
    float ScrollPosition = 0;
};

struct PageSettings {
    // A template with a `TindraCellView` on its root.
    std::string dataCell = MetaTemplates::cMatch;
    // Without a template there is no footer.
    std::string footer{};
    float footerSize = 0;
    float lookAheadDistance = 200;
    // Cells go this far before the top, where the collapsed header hides them.
    float lookBeforeDistance = -90;
    float bottomPadding = 100;
    // Below 1, that of a picture cell.
    float customColumWidth = -1;
};

// Add it to an object on the canvas: see `BuildScrollArea`. Every column begins with a slot for the header.
class PageScrollController : public Engine::Component, public Engine::IListSource, public IHeaderLink {
public:
    static constexpr std::size_t MinColumnDataSize = 5;

    explicit PageScrollController(Engine::ScrollView& scrollRect, PageSettings settings = {})
        : _scrollRect(scrollRect), _settings(std::move(settings)) {}

    // Refills the page at once. The offset counts only as far as the header collapses.
    void SetData(PageViewDataPtr data, HeaderSettings headerSettings, bool logItemViews, bool spawnItems,
                 float offset);
    const PageViewDataPtr& Data() const { return _data; }
    int ColumnCount() const { return static_cast<int>(_columns.size()); }

    // While it is off, cells that come into view stay blank and unreported.
    void EnableMatchLinking(bool enable);
    void RefreshCells(bool visible) const;
    // Reports the cells in view, and from now on those that come into it.
    void LogOnItemsBecameVisible();

    float GetCurrentScrollPosition() const { return GetMainScroller().ScrollPosition(); }
    // The saved offset if the picture has kept its place; otherwise the cell above it comes to the top.
    void SetScrollPositionForMatches(const MatchPositionData& data) const;
    void SetScrollPositionForHog(int targetIndex) const;

    Engine::RecyclingList& GetMainScroller() const final { return *_columns.front(); }
    HeaderPlaceholder* GetHeaderPlaceholder() const final { return _headerPlaceholder.Get(); }

protected:
    // For a page that arranges its own cells: one list for each column, without the header's slot.
    void SetColumns(PageViewDataPtr data, std::vector<CellList> columns, HeaderSettings headerSettings,
                    bool logItemViews, bool spawnItems, float offset);
    const CellViewDataPtr& CellAt(const Engine::RecyclingList& column, int dataIndex) const;
    Engine::CellView& GetCellView(Engine::RecyclingList& column, int dataIndex) override;
    virtual void Link(const Engine::RecyclingList& column, TindraCellView& view) const;

private:
    void OnCreate() final;
    void OnEnable() final { RefreshCells(true); }
    void OnDisable() final { RefreshCells(false); }
    void OnDestroy() final;

    int GetNumberOfCells(Engine::RecyclingList& column) final;
    float GetCellViewSize(Engine::RecyclingList& column, int dataIndex) final;

    const CellList& CellsOf(const Engine::RecyclingList& column) const;
    std::vector<CellList> Deal(const CellList& cells) const;
    Engine::CellView& GetHeaderSlotView(Engine::RecyclingList& column);

    Engine::ScrollView& _scrollRect;
    PageSettings _settings;
    std::vector<TindraPagedScroller*> _columns;
    std::vector<CellList> _columnData;
    PageViewDataPtr _data;
    HeaderSettings _headerSettings;
    Engine::Handle<HeaderPlaceholder> _headerPlaceholder;
    bool _logItemView = true;
    bool _linkItems = true;
};

// Ends each of the shorter columns with a spacer, so that whatever follows starts level.
void LevelColumns(std::vector<CellList>& columns, float spacing);

}  // namespace Tindra
