/*
 * Builds small trees of rows, columns, grids and cards and compares their rectangles with
 * calculated ones once a frame has laid them out. The window is 375 by 812 with y upwards, so a
 * column at the top fills from 812 down. Sizes flow both ways: widths are handed down from the
 * parent, and heights come back up from the content.
 */
#include "engine/ui/layout/fitters.h"
#include "engine/ui/text_source.h"
#include "engine/ui/ui_fixture.h"

namespace Engine {
namespace {

using Testing::StepFrames;
using UiLayout = UiFixture;

Image& Block(Node parent, Vec2 size) {
    return Sized(Panel(parent, "Block"), size);
}

TEST_F(UiLayout, ColumnFollowsItsChildrenAsTheyComeGoAndResize) {
    auto& column = Pin(Column(screen, "Column", {.width = 100, .padding = 10, .gap = 5}), Anchor::TopLeft);
    auto& first = Block(column, {40, 20});
    auto& plain = column.AddChild("Plain");
    plain.GetTransform().SetSize({1, 30});
    Pin(Block(column, {500, 500}), Anchor::Center);
    StepFrames();
    // The height is 10 + 20 + 5 + 30 + 10 = 75, and 812 - 75 = 737; the pinned block takes no
    // part. The first child keeps its width of 40 and is centred, while the plain one is stretched
    // to the inner 80.
    EXPECT_EQ(RectOf(column), (Rect{{0, 737}, {100, 812}}));
    EXPECT_EQ(RectOf(first), (Rect{{30, 782}, {70, 802}}));
    EXPECT_EQ(RectOf(plain), (Rect{{10, 747}, {90, 777}}));

    plain.GetTransform().SetSize({80, 50});
    StepFrames();
    EXPECT_EQ(RectOf(column).Height(), 95);

    Hidden(first);
    // Lays out at once, without a frame. A hidden child gives up its gap too: 10 + 50 + 10 = 70.
    Layout::ForceRebuild(plain);
    EXPECT_EQ(RectOf(column).Height(), 70);

    plain.Destroy();
    StepFrames(2);
    EXPECT_EQ(RectOf(column).Height(), 20);
}

TEST_F(UiLayout, RowSharesSpareRoomAndFollowsTheWindow) {
    auto& row = Dock(Row(screen, "Row", {.gap = 0}), Edge::Bottom, {10, 0, 20, 5});
    Block(row, {45, 40});
    auto& one = Grow(WithHeight(Panel(row, "One"), 10));
    auto& two = Grow(WithHeight(Panel(row, "Two"), 10), 2);
    StepFrames();
    // The row is 375 - 10 - 20 = 345 wide. The block takes 45, and the other 300 are shared 1 to 2
    // as 100 and 200.
    EXPECT_EQ(RectOf(row), (Rect{{10, 5}, {355, 45}}));
    EXPECT_EQ(RectOf(one), (Rect{{55, 20}, {155, 30}}));
    EXPECT_EQ(RectOf(two).Width(), 200);

    ResizeWindow({1126, 1624});
    StepFrames();
    EXPECT_EQ(screen.GetTransform().Size(), Theme::cTabletCanvas);
    // At this size a canvas unit is two pixels, so the right inset of 20 becomes 40.
    EXPECT_NEAR(RectOf(two).max.x, 1126 - 40, 0.01);
}

TEST_F(UiLayout, LongerTranslationWrapsAndGrowsTheCardWithinTheFrame) {
    std::string words = "Short";
    auto& source = runtime.Get<TextSource>();
    source.Bind([&](const std::string&) { return words; });
    auto& card = Card(screen, "Card", {.width = 200});
    auto& row = Row(card, "Row");
    auto& icon = Symbol(row, "gift");
    auto& label = Body(row, "key");
    auto& literal = Body(card, "key");
    // Text set directly replaces the key, and later changes of the source leave it alone.
    literal.SetText("Mine");
    StepFrames();
    const float shortHeight = RectOf(card).Height();
    EXPECT_EQ(label.GetLayout().LineCount(), 1);

    words = "A translation that needs a good many more words than that";
    source.OnChanged.Raise();
    StepFrames();
    EXPECT_GT(label.GetLayout().LineCount(), 2);
    EXPECT_GT(RectOf(card).Height(), shortHeight + 30);
    EXPECT_LE(RectOf(label).max.x, RectOf(card).max.x - Theme::cCardPadding);
    EXPECT_GE(RectOf(label).Height(), label.GetLayout().Size().y);
    EXPECT_EQ(RectOf(icon).Width(), Theme::cIconSize);
    EXPECT_EQ(literal.GetText(), "Mine");
}

TEST_F(UiLayout, ButtonLabelShrinksToStayInside) {
    auto& button = PrimaryButton(screen, "Button", "Watch a video to double it", {.width = 210});
    StepFrames();
    const TextLayout& layout = button.GetObject().FindInChildren<Text>()->GetLayout();
    EXPECT_LT(layout.FontSize(), Theme::cStrong.size);
    EXPECT_FALSE(layout.IsTruncated());
    EXPECT_LT(layout.Size().x, 210);
}

TEST_F(UiLayout, GridAndAspectFittersTakeTheirHeightsFromTheWidth) {
    auto& column = Dock(Column(screen, "Column", {.gap = 0}), Edge::Top);
    auto& grid = Grid(column, "Grid", 3, 0.5f, 6);
    for (int cell = 0; cell < 4; ++cell) Panel(grid, "Cell");
    auto& banner = column.AddChild("Banner");
    banner.Add<AspectFitter>(3);
    auto& inside = banner.AddChild("Inside").Add<AspectFitter>(1, AspectMode::FitInParent);
    auto& around = banner.AddChild("Around").Add<AspectFitter>(1, AspectMode::EnvelopeParent);
    StepFrames();
    // Each cell has a margin of 6, so its width is (375 - 3 * 12) / 3 = 113, and the ratio 0.5
    // makes it 226 high. The fourth cell opens the second row, with its top at 812 - 6 - 226 - 12
    // = 568.
    EXPECT_EQ(RectOf(grid).Height(), 6 + 226 + 12 + 226 + 6);
    EXPECT_EQ(RectOf(grid.Child(3)), (Rect{{6, 342}, {119, 568}}));
    EXPECT_EQ(RectOf(banner).Size(), Vec2(375, 125));
    // In a banner of 375 by 125, the largest square that fits has side 125, and the smallest that
    // covers it 375.
    EXPECT_EQ(RectOf(inside).Size(), Vec2(125));
    EXPECT_EQ(RectOf(around).Size(), Vec2(375));
}

TEST_F(UiLayout, LeavesASettledLayoutAlone) {
    auto& card = Card(screen, "Card", {.width = 333.3f});
    auto& label = Body(Row(card, "Row"), "Some words");
    StepFrames();
    // A further layout pass would put the label back in its place, so keeping this position shows
    // that none ran.
    label.GetTransform().SetAnchoredPosition({1, 2});
    StepFrames(3);
    EXPECT_EQ(label.GetTransform().AnchoredPosition(), Vec2(1, 2));
}

}  // namespace
}  // namespace Engine
