/*
 * These tests check a page that deals picture cells into columns below a collapsing header and
 * keeps objects only for cells near the view. Fill sets the data, links the header and steps a
 * frame; ScrollTo moves the page and lets it settle; RectOf then reads where a picture really
 * lies. Heights grow upwards and the view ends at 812, so scrolling down raises the cells and
 * their y values.
 */
#include "engine/input/input.h"
#include "game/shared/cells/cells_fixture.h"
#include "game/shared/scroller/page_scroll_controller.h"
#include "game/shared/scroller/ui_floating_header.h"
#include "game/shared/scroller/ui_match_page_settings.h"

using namespace Engine;
using namespace Testing;
using namespace Tindra;

namespace {

// In these tests minHeight is how far the header rises: scrolled far down, its top is 140 higher,
// which leaves 260 - 140 = 120 in view.
constexpr HeaderSettings cHeader{.maxHeight = 260, .minHeight = 140};
// One row is a cell of 170 and a gap of 12.
constexpr float cRow = 182;

struct GridPage : CellsFixture {
    // The pictures are named from `first` on.
    void Fill(int count, int first = 0, float offset = 0) {
        CellList cells;
        for (int i = first; i < first + count; ++i) cells.push_back(Picture(std::to_string(i)));
        page.SetData(std::make_shared<PageViewData>("page", cells), cHeader, false, true, offset);
        header.LinkWithScroll(page);
        StepFrames();
    }

    void ScrollTo(float position) const {
        page.GetMainScroller().SetScrollPosition(position);
        StepFrames(2);
    }

    // Of the linked cell with that picture; empty when there is none.
    Rect RectOf(const std::string& id) const {
        for (const UIMatch* cell : canvas.FindAllInChildren<UIMatch>()) {
            // Cells without data are passed over, since an object may exist without showing a
            // picture.
            if (cell->Data() && cell->Data()->GetTypeId() == id) return cell->GetTransform().WorldRect();
        }
        return {};
    }

    // The three members are built in this order, and both the page and the header need the area.
    ScrollView& area = BuildScrollArea(canvas, "Page");
    PageScrollController& page = area.GetObject().Add<PageScrollController>(
        area, PageSettings{.footer = MetaTemplates::cFooterCell, .footerSize = 80});
    MetaScrollHeader& header = BuildScrollHeader(area, cHeader);
};

// The padding is half of what the columns leave, cut towards zero. For 375: 2 * 170 + 12 = 352,
// half of 23 gives 11, and the page is 352 + 22 = 374 wide. For 1001 three columns take 1030, so
// the padding turns negative: half of -29 gives -14.
TEST(GridGeometry, FollowsTheReferenceWidth) {
    const auto of = [](float width, float cell, int spacing) {
        const auto grid = UIMatchPageSettings::For(width, cell, spacing);
        return std::tuple(grid.ColumnCount, grid.SidePadding, grid.MatchPageWidth);
    };
    EXPECT_EQ(of(375, 170, 12), std::tuple(2, 11, 374));
    EXPECT_EQ(of(563, 170, 12), std::tuple(3, 14, 562));
    EXPECT_EQ(of(1001, 330, 20), std::tuple(3, -14, 1002));
}

TEST_F(GridPage, DealsItsCellsUnderTheHeaderAndKeepsOnlyThoseNearTheView) {
    Fill(1000);
    // The top is 812 - 260 - 12 = 540. The page of 374 is centred in 375, so its first column
    // begins at 0.5 + 11 = 11.5.
    EXPECT_EQ(RectOf("0"), (Rect{{11.5f, 370}, {181.5f, 540}}));
    EXPECT_EQ(RectOf("3"), (Rect{{193.5f, 370 - cRow}, {363.5f, 540 - cRow}}));

    // With two columns 400 rows hold 800 pictures, so picture 800 now lies exactly where picture 0
    // began. The count below includes inactive objects, which shows that they are reused and not
    // piled up.
    ScrollTo(400 * cRow);
    EXPECT_EQ(RectOf("800").max.y, 540);
    EXPECT_LE(canvas.FindAllInChildren<UIMatch>(Inactive::Include).size(), 14);

    // From far down a long page to a short one, with the header still collapsed.
    Fill(3, 5000, page.GetCurrentScrollPosition());
    EXPECT_EQ(RectOf("5000").max.y, 540 + cHeader.minHeight);
    EXPECT_EQ(canvas.FindAllInChildren<UIMatch>().size(), 3);
}

TEST_F(GridPage, TheFooterLiesBelowTheLongestColumn) {
    const CellList cells{Picture("square"), Picture("tall")};
    // Must be set before the data is handed over, because the layout uses it. The low aspect makes
    // the second column far longer than the first.
    std::static_pointer_cast<MatchScrollData>(cells[1])->Match()->PreviewAspect = 0.2f;
    page.SetData(std::make_shared<PageViewData>("page", cells), cHeader, false, true, 0);
    ScrollTo(10000);
    EXPECT_LT(canvas.FindInChildren<FooterCellView>()->GetTransform().WorldRect().max.y,
              RectOf("tall").min.y);
}

TEST_F(GridPage, RestoresTheOffsetOfAPictureThatStayedAndTheRowOfOneThatMoved) {
    // With pictures 0 to 59 in two columns, number 21 lies in row 10, column 1, since 21 = 2 * 10
    // + 1. That matches the saved place, so the exact offset returns.
    const MatchPositionData saved{
        .MatchId = "21", .ColumnId = 1, .IndexInColumn = 10, .ScrollPosition = 1777};
    Fill(60);
    page.SetScrollPositionForMatches(saved);
    EXPECT_EQ(page.GetCurrentScrollPosition(), 1777);

    // The names now start at -3, so 21 has become the 25th cell, in row 12, column 0. The old
    // offset would miss it; its row is brought to one row below the top of the view instead.
    Fill(60, -3);
    page.SetScrollPositionForMatches(saved);
    EXPECT_EQ(RectOf("21").max.y, 812 - cRow);

    // Picture 21 is no longer on the page, so it opens at the top.
    Fill(60, 100);
    page.SetScrollPositionForMatches(saved);
    EXPECT_EQ(page.GetCurrentScrollPosition(), 0);
}

TEST_F(GridPage, TheHeaderCollapsesAsFarAsItMayAndItsReactorsFollow) {
    auto& fading = canvas.AddChild("Fading").Add<CanvasGroup>();
    auto& appearing = canvas.AddChild("Appearing").Add<CanvasGroup>();
    canvas.Add<UIFloatingHeader>(header, std::vector<Handle<FloatingHeaderReactor>>{
                                             canvas.Add<FloatingHeaderProximityReactor>(fading),
                                             canvas.Add<FloatingHeaderThresholdReactor>(appearing)});
    Fill(60);
    const struct {
        float scrolled, risen, fading, appearing;
    } steps[] = {{0, 0, 1, 0}, {98, 98, 0.5f, 0}, {3000, 140, 0, 1}, {10, 10, 1, 0}};
    for (const auto& step : steps) {
        ScrollTo(step.scrolled);
        EXPECT_NEAR(header.GetTransform().WorldRect().max.y, 812 + step.risen, 0.01f);
        EXPECT_NEAR(fading.Alpha(), step.fading, 0.01f);
        EXPECT_EQ(appearing.Alpha(), step.appearing);
    }
}

TEST_F(GridPage, ScrollsByWheelAndATapThatStopsAFlingOpensNothing) {
    Fill(200);
    runtime.Get<Input>().Push({.kind = InputEvent::Kind::Wheel, .position = {100, 300}, .wheel = {0, -2}});
    Advance(1s);
    // Two notches of the wheel move the page by 160, 80 each, once the motion has run out.
    EXPECT_NEAR(page.GetCurrentScrollPosition(), 160, 1);

    area.SetVelocity({0, 100});
    const Vec2 picture = RectOf("4").Center();
    // The first tap only stops the fling. The page then stands still, so the second tap at the
    // same point finds picture 4 and opens it.
    Pointer().Tap(picture);
    EXPECT_THAT(started, testing::IsEmpty());
    Pointer().Tap(picture);
    EXPECT_THAT(started, testing::ElementsAre("4"));
}

}  // namespace
