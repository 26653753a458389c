/*
 * Tests a picture cell taken from the pool as it is linked to one picture after another. Preview
 * loads wait in `previews.loads` until a test completes or fails them by hand, which lets it
 * choose whether the result comes before or after the cell has moved on. Checks then read the
 * cell's texture, its alpha, its motivation buttons and the marks on show.
 */
#include "config_game/config_reward.pb.h"
#include "game/shared/cells/cells_fixture.h"
#include "game/shared/cells/ui_preview_match_image.h"
#include "game/shared/inventory/token_entries.h"
#include "pdata/pdata_wallet.pb.h"

using namespace Engine;
using namespace Testing;
using namespace Tindra;

namespace {

struct MatchCell : CellsFixture {
    float Alpha() const { return cell.GetObject().FindInChildren<UIPreviewMatchImage>()->Group().Alpha(); }

    // The names of the marks on show, each with its words.
    std::string Marks() const {
        std::string marks;
        for (const Object* mark : cell.GetObject().FindChild("Marks")->Children()) {
            const Text* label = mark->FindInChildren<Text>();
            // A mark named "Date" without a label is passed over, so only the one that carries the
            // day is listed.
            if (!mark->IsActive() || (mark->Name() == "Date" && !label)) continue;
            // Words are added only when the label has no key, so a keyed label gives just "New"
            // while a computed one gives "Progress 12%".
            marks += mark->Name() + (label && label->Key().empty() ? " " + label->GetText() : "") + ";";
        }
        return marks;
    }

    static void Paint(MatchViewData& match, int regions) {
        auto progress = std::make_shared<MSPData::MatchProgress>();
        progress->set_allregionscount(8);
        for (int region = 0; region < regions; ++region) progress->add_coloredregions(region);
        match.UpdateProgressData(progress);
    }

    // Initialized after the base class is complete, so the pool it spawns from already exists.
    UIMatch& cell = MetaPoolFactory::SpawnMatch(canvas);
};

// Two explicit requests and the link share a single load.
TEST_F(MatchCell, ALoadedPreviewFadesInAndACachedOneIsThereAtOnce) {
    const auto fox = Picture("fox");
    fox->LoadPreview();
    fox->LoadPreview();
    cell.LinkWithData(fox);
    ASSERT_EQ(previews.loads.size(), 1);

    previews.loads[0].TrySetResult(previews.cache["fox"] = MakePreview());
    // Long enough for the fade to have begun and too short for it to end, hence an alpha strictly
    // between 0 and 1.
    Advance(0.15s);
    EXPECT_EQ(cell.PreviewTexture(), previews.cache["fox"]);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);

    // The preview is now in the cache, so the second link neither fades nor loads.
    cell.LinkWithData(fox);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(previews.loads.size(), 1);
}

TEST_F(MatchCell, AFailedPreviewIsLoadedAgain) {
    const auto fox = Picture("fox");
    cell.LinkWithData(fox);
    previews.loads.at(0).TrySetException(std::make_exception_ptr(std::runtime_error("no route")));
    StepFrames();
    EXPECT_FALSE(fox->LoadingInProgress());

    // Showing the cell is what asks again. Without a second request, at(1) throws and the test
    // fails.
    cell.OnShown();
    const TexturePtr preview = MakePreview();
    previews.loads.at(1).TrySetResult(preview);
    EXPECT_EQ(cell.PreviewTexture(), preview);
}

// The fox's load finishes only after the cell has moved on to a cached picture, an uncached one, a
// mystery or nothing at all. The late result must be dropped: the owl keeps its own texture and
// the other three stay empty.
TEST_F(MatchCell, ARelinkedCellNeverShowsTheOldPicture) {
    previews.cache["owl"] = MakePreview();
    const auto mystery = Picture("secret");
    mystery->Match()->SetMystery(true);

    for (const auto& next : {Picture("owl"), Picture("cat"), mystery, MatchScrollDataPtr()}) {
        cell.LinkWithData(Picture("fox"));
        // Copied, because linking the next picture may add another load to the list.
        const auto foxLoad = previews.loads.back();
        cell.LinkWithData(next);
        foxLoad.TrySetResult(MakePreview());
        Advance(1s);
        EXPECT_EQ(cell.PreviewTexture(), next ? next->TryGetPreviewFromCache() : nullptr);
    }
}

TEST_F(MatchCell, ThereIsOneMotivationButtonAndOnlyWhileItIsAskedFor) {
    const auto buttons = [&] { return cell.GetObject().FindAllInChildren<UIMotivationButton>().size(); };
    const auto first = Picture("fox");
    first->SetMotivationalButton();
    cell.LinkWithData(first);
    // Linking and showing may both ask for the button, yet only one may exist.
    cell.OnShown();
    EXPECT_EQ(buttons(), 1);

    TapShown("Start");
    EXPECT_THAT(started, testing::ElementsAre("fox"));
    // The cell is reused for a picture that did not ask for a button, so the old one has to go.
    cell.LinkWithData(Picture("owl"));
    EXPECT_EQ(buttons(), 0);
}

TEST_F(MatchCell, MarksFollowThePicture) {
    const auto reward = std::make_shared<MSConfigGame::Reward>();
    for (const auto& [token, count] : {std::pair("cons_hint", 3), {"cons_wand", 2}, {"cons_bone", 9}}) {
        *reward->add_tokens() = MakeTokenEntry(token, count);
    }
    using Match = MatchViewData&;
    const auto day = std::chrono::year(2031) / 5 / 7;
    // One region of 8 is 12.5% and reads 12, three are 37.5% and read 38, so halves go to the even
    // number. Progress data removes "New" even with no region painted, and a finished picture
    // shows neither its progress nor "Featured". A daily date also hides "New", unless the picture
    // is this day's.
    const std::pair<const char*, std::function<void(Match)>> cases[] = {
        {"New;", [](Match match) { match.MarkAsNewAndHide(); }},
        {"", [](Match match) { match.MarkAsNewAndHide(), Paint(match, 0); }},
        {"Progress 12%;", [](Match match) { Paint(match, 1); }},
        {"Progress 38%;Featured;", [](Match match) { Paint(match, 3), match.IsInFeaturedBlock = true; }},
        {"Finished;", [](Match match) { Paint(match, 8), match.IsInFeaturedBlock = true; }},
        {"Reward x2;", [&](Match match) { match.SetMystery(true), match.BaseMysteryReward = reward; }},
        {"Date 07;", [&](Match match) { match.MarkAsNewAndHide(), match.SetDailyMarker(day); }},
        {"New;Date 07;", [&](Match match) { match.SetDailyMarker(day), match.SetThisDayDailyMatchMarker(); }},
        {"", [](Match) {}},
    };
    // One cell goes through all the cases, so a mark left over from the case before would show up,
    // most plainly in the last one, which expects none.
    for (const auto& [expected, prepare] : cases) {
        const auto data = Picture("fox");
        prepare(*data->Match());
        cell.LinkWithData(data);
        cell.UpdateVisualSpawnMode(UIMatch::VisualMode::ShowCalendarIfPossible);
        EXPECT_EQ(Marks(), expected);
    }
}

}  // namespace
