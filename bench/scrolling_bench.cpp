// A page keeps only the cells near the view, so a frame of scrolling must not depend on the page's length.
#include "benchmarks.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/blocks/blocks.h"
#include "frame/locator/di.h"
#include "game/shared/scroller/page_scroll_controller.h"
#include "installation.h"
#include "support/cell_templates.h"

namespace Bench {
namespace {

using namespace Engine;
using namespace Tindra;

constexpr int cFewPictures = 100;
constexpr int cManyPictures = 10'000;
// A hundred times the pictures may cost at most a fifth more per frame.
constexpr double cLimit = 1.2;

constexpr HeaderSettings cHeader{.maxHeight = 260, .minHeight = 148};
// The distance from the top of one row to the top of the next, used to turn a count of rows into a
// scroll position.
constexpr float cRowHeight = MatchScrollData::cWidth + Theme::cGap;
constexpr int cFrames = 1200;
constexpr float cDistancePerFrame = 6;
constexpr Seconds cFrame{1.0 / 60};

struct Run {
    Seconds time{};
    std::size_t liveCells = 0;
};

// Fills the preview cache for every picture in advance and binds that loader, then builds one
// cell's data per picture. Scroll calls it after creating the Installation and before the page is
// given its data.
PageViewDataPtr MakeCachedPage(int pictures) {
    const auto previews = std::make_shared<Testing::ManualPreviews>();
    Orvane::DI::Bind<IMatchPreviewLoader>(previews);
    CellList cells;
    for (int i = 0; i < pictures; ++i) {
        previews->cache[PictureId(i)] = Testing::MakePreview();
        cells.push_back(
            std::make_shared<MatchScrollData>(std::make_shared<MatchViewData>(PictureId(i)), "", "", false));
    }
    return std::make_shared<PageViewData>("all", std::move(cells));
}

// Over the last rows but a few, where a search from the top would cost the most.
Run Scroll(int pictures) {
    const Installation installation;
    Screen::Current().SetSize(Vec2i(Theme::cPhoneCanvas));
    Testing::RegisterCellTemplates();
    Object& canvas = Object::Create("Canvas");
    ScreenCanvas(canvas);
    ScrollView& area = BuildScrollArea(canvas, "Page");
    auto& page = area.GetObject().Add<PageScrollController>(area);
    page.SetData(MakeCachedPage(pictures), cHeader, false, true, 0);
    BuildScrollHeader(area, cHeader).LinkWithScroll(page);

    // Leaves both pages the same number of rows to scroll through. With 2 columns, 100 pictures
    // make 50 rows and 2 are skipped, while 10,000 make 5,000 and 9,900 / 2 + 2 = 4,952 are
    // skipped: 48 remain either way.
    const int skippedRows = (pictures - cFewPictures) / page.ColumnCount() + 2;
    const Seconds time = Measure(
        [&] {
            // One timed run covers 1,200 frames of 6 units, 7,200 in all. The untimed step puts
            // the page back at its starting row, so that each run covers the same stretch.
            for (int frame = 0; frame < cFrames; ++frame) {
                area.ShiftContent({0, cDistancePerFrame});
                Runtime::Current().Step(cFrame);
                Renderer::Current().Record();
            }
        },
        [&] { page.GetMainScroller().SetScrollPosition(static_cast<float>(skippedRows) * cRowHeight); });
    // Inactive cells count too, so that cells which are merely hidden cannot pass for cells that
    // were never kept.
    return {time, canvas.FindAllInChildren<UIMatch>(Inactive::Include).size()};
}

}  // namespace

void Scrolling(Report& report) {
    const Run few = Scroll(cFewPictures);
    const Run many = Scroll(cManyPictures);
    // The ratio is only meaningful if both pages hold equally many cells. The exception ends the
    // whole program with a failure, not just this benchmark.
    if (many.liveCells != few.liveCells) throw std::runtime_error("The longer page keeps more cells");
    report.Ratio("scrolling: a frame, 10,000 pictures over 100", many.time, few.time, cLimit);
}

}  // namespace Bench
