/*
 * Checks scrolling lists that build only the cells in view, and a pager that settles on whole
 * panels. The fixture puts a content object inside a 200 by 250 viewport, and each test adds a
 * ScrollView over the pair, then its lists or pager. Lists ask a Source for the count, size and
 * view of cells, and the views come from a template registered under the name Cell, which must
 * exist before frames are stepped.
 */
#include "engine/ui/scroll/recycling_list.h"

#include <gmock/gmock.h>

#include "engine/scene/templates.h"
#include "engine/ui/scroll/scroll_view.h"
#include "engine/ui/scroll/snap_pager.h"
#include "support/frames.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Source final : IListSource {
    explicit Source(int cells) : count(cells) {}
    int GetNumberOfCells(RecyclingList&) override { return count; }
    // With the spacing of 10 the cells start every 100 units, so a viewport 250 high shows cells
    // 0, 1 and 2, starting at 0, 100 and 200.
    float GetCellViewSize(RecyclingList&, int) override { return 90; }
    CellView& GetCellView(RecyclingList& list, int) override { return list.GetCellView("Cell"); }
    int count;
};

std::vector<int> Shown(const RecyclingList& list) {
    std::vector<int> indexes;
    for (const CellView* cell : list.ActiveCellViews()) indexes.push_back(cell->DataIndex());
    return indexes;
}

class ListsTest : public testing::Test {
protected:
    ScrollView& AddScroll(ScrollSettings settings) {
        viewport.GetTransform().SetSize({200, 250});
        return viewport.Add<ScrollView>(content.GetTransform(), settings);
    }

    Source longSource{10'000}, shortSource{4};
    Runtime runtime;
    Object& viewport = Object::Create("Viewport");
    Object& content = viewport.AddChild("Content");
};

TEST_F(ListsTest, ColumnsScrollTogetherAndReuseTheirCells) {
    Templates::Current().Register("Cell", [](Object& parent) -> Object& {
        return parent.AddChild("Cell").Add<CellView>().GetObject();
    });
    ScrollView& scroll = AddScroll({});
    auto& left = content.AddChild("Left").Add<RecyclingList>(scroll, ListSettings{.spacing = 10});
    auto& right = content.AddChild("Right").Add<RecyclingList>(scroll, ListSettings{.spacing = 10});
    left.SetSource(shortSource);
    right.SetSource(longSource);
    Testing::StepFrames();
    EXPECT_THAT(Shown(right), ElementsAre(0, 1, 2));

    // Both lists hang on one ScrollView, so moving one moves the other. The short list ends with
    // cell 3, which is all it can still show.
    left.SetScrollPosition(right.GetScrollPositionForDataIndex(3));
    EXPECT_THAT(Shown(left), ElementsAre(3));
    EXPECT_THAT(Shown(right), ElementsAre(3, 4, 5));
    EXPECT_EQ(left.ActiveCellViews()[0]->GetTransform().WorldRect().max.y,
              viewport.GetTransform().WorldRect().max.y);

    // A position far past the end is held at the end of the longer list: 10,000 cells take 999,990
    // units, so the view starts at 999,740, inside cell 9997. The short list has nothing there.
    left.SetScrollPosition(1e9f);
    EXPECT_THAT(Shown(left), ElementsAre());
    EXPECT_THAT(Shown(right), ElementsAre(9997, 9998, 9999));

    scroll.SetVelocity({0, -3000});
    Testing::Advance(1s);
    EXPECT_LT(Shown(right).front(), 9990);
    // A window of 250 can touch at most four cells, for instance from 80 to 330. More children
    // would mean that cells leaving the view are not reused.
    EXPECT_LE(right.GetObject().ChildCount(), 4u);
}

TEST_F(ListsTest, APagerRestsOnAPanelAfterAFlickAndWrapsRound) {
    ScrollView& scroll = AddScroll({.horizontal = true, .vertical = false});
    auto& pager = viewport.Add<SnapPager>(scroll, 10.0f);
    for (const char* name : {"A", "B", "C"}) content.AddChild(name);
    Testing::StepFrames();

    PointerEvent finger;
    scroll.OnBeginDrag(finger);
    // The finger covers 60 units, less than half of a panel 200 wide, so coming to rest on the
    // second panel depends on the speed of the flick.
    for (int i = 0; i < 5; ++i) {
        finger.position.x -= 12;
        scroll.OnDrag(finger);
        Testing::StepFrames();
    }
    scroll.OnEndDrag(finger);
    Testing::Advance(1s);
    EXPECT_EQ(content.Child(1).GetTransform().WorldRect(), viewport.GetTransform().WorldRect());

    pager.GoToNextPanel();
    // The first step goes from panel 1 to 2, the last one, and the second wraps to 0.
    pager.GoToNextPanel();
    EXPECT_EQ(pager.CurrentPanel(), 0);
}

}  // namespace
}  // namespace Engine
