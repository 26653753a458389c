/*
 * Plays the end of a colouring visit: the framing of the picture, its reward, the replay and the
 * way out. Most tests visit a picture of three squares, paint it, step time until Collect or Save
 * shows, and then tap, quit or leave. Rewards are measured as the sum of hints and wands, and the
 * payment tests reload the player data to see what was really stored. The rule behind those is
 * that a reward and the mark that it was paid are saved together, once, however the visit ends.
 */
#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/player_prefs_keys.h"
#include "frame/time/time_data.h"
#include "game/colouring/completion/ui_completion_coloration.h"
#include "game/colouring/completion/ui_match_completion_controller.h"
#include "game/colouring/core/field_bounds.h"
#include "game/colouring/visit_fixture.h"
#include "game/shared/cells/spent_time_text.h"
#include "game/shared/rewards/reward_requests.h"
#include "game/shared/views/view_manager.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using namespace Tindra;

namespace {

struct CompletionTest : VisitFixture {
    CompletionTest() { Supply(GridPicture({3, 1}, 100, 1)); }

    static void Finish() {
        Paint(Easel().TotalFragments());
        // A picture with a reward shows Collect first and one without goes straight to Save, so
        // either ends the wait.
        ASSERT_TRUE(StepUntil([] { return Shown("Save") || Shown("Collect"); }, 6s));
        Advance(2s);
    }

    // What finishing the picture adds to the hints and wands.
    int RewardFor(const std::string& name) {
        // Taken before the visit, so the result is the change over the whole visit, and 0 means
        // that no reward was paid.
        const int before = Hints() + Wands();
        Visit(name);
        Finish();
        if (Shown("Collect")) {
            EXPECT_FALSE(Shown("Save"));
            TapShown("Collect");
        }
        EXPECT_TRUE(Appears("Save", 2s));
        return Hints() + Wands() - before;
    }

    // Which reward is whose, and its mark that it was paid: a mystery picture stops being one once it has
    // progress, so nothing would offer its reward again.
    static std::vector<std::pair<const char*, std::function<bool()>>> RewardedPictures() {
        return {
            {"plain", [] { return Profiles().IsTutorialRewardGotten(); }},
            {"daily-3",
             [] {
                 // The mark is a day number, so it holds for today's picture and lapses tomorrow.
                 const auto today = static_cast<int>(TimeData::ServerUnixTimeNowDays());
                 return AppStorage::Get(PlayerPrefsKeys::KeyDailyMatchWinDate, 0) == today;
             }},
            {"mystery", [] { return !Profiles().GetMatchProgress(PictureId("mystery"))->reward().empty(); }},
        };
    }

    // A window that holds the rewards window back in the queue.
    static void QueueAnotherPopup() {
        ViewManager::Instance()->QueueView({.viewName = ViewData::Rewards, .value = SimpleRewardData{}});
    }

    // What the hints and wands hold after a reload of the player data, all that the next launch knows.
    int PaidAtTheNextLaunch(int before, const std::function<bool()>& isMarked) {
        // Whatever was held in memory alone is lost here. The result is the new total, not the
        // gain, so that callers can check later that it has not grown.
        LoadPlayerData();
        const int paid = Hints() + Wands();
        EXPECT_GT(paid, before);
        EXPECT_TRUE(isMarked());
        return paid;
    }

    // For each of the three squares, whether its colour shows.
    static std::string Coloured() {
        const Bitmap screen = Renderer::Current().Screenshot();
        std::string seen;
        // A red value under 128 counts as coloured, so "--x" means that only the third square is
        // painted.
        for (int square = 0; square < 3; ++square) seen += screen.Pixel(PlaceOf(square)).r < 128 ? 'x' : '-';
        return seen;
    }
};

TEST_F(CompletionTest, TimesAndPacesAreRoundedAsPlanned) {
    // The time is at least one minute, and halves go to the even minute: 90 seconds is 1.5 and
    // gives 2, while 150 is 2.5 and also gives 2. The spaces keep " 1 " from matching inside a
    // longer number.
    for (const auto& [seconds, minutes] : {std::pair(0, " 1 "), {89, " 1 "}, {90, " 2 "}, {150, " 2 "}}) {
        MSPData::MatchProgress progress;
        progress.set_spenttime(seconds);
        EXPECT_THAT(GetSpentTimeText(progress), testing::HasSubstr(minutes));
    }
    // Chunk sizes round up: 34 covers 100 in three chunks where 33 would need a fourth. 1000 gets
    // twelve chunks of 84 and a faster skip.
    for (const auto& [count, chunk, speed] :
         {std::tuple(2, 1, 2), {90, 30, 2}, {100, 34, 2}, {1000, 84, 10}}) {
        const UICompletionColoration::Pace pace(count);
        EXPECT_EQ(std::pair(pace.chunkSize, pace.skipSpeed), std::pair(chunk, speed)) << count;
    }
}

TEST_F(CompletionTest, OnlyAFirstADailyAndAMysteryPictureAreRewarded) {
    // The order matters. The first finished picture takes the one-time reward, so "tall" gets none
    // after it, and the second visit to the daily picture finds today's win already marked.
    EXPECT_EQ(RewardFor("plain"), 4);
    EXPECT_EQ(RewardFor("tall"), 0);
    EXPECT_GT(RewardFor("mystery"), 0);
    EXPECT_GT(RewardFor("daily-3"), 0);
    EXPECT_EQ(RewardFor("daily-3"), 0);
}

TEST_F(CompletionTest, AQuitOverTheRewardsWindowPaysItOnceWithItsMark) {
    for (const auto& [name, isMarked] : RewardedPictures()) {
        SCOPED_TRACE(name);
        Visit(name);
        const int before = Hints() + Wands();
        Paint(Easel().TotalFragments());
        Advance(6s);
        ASSERT_TRUE(Shown("Collect"));
        // The quit comes while the reward is on offer and not yet collected, so quitting itself
        // has to pay it.
        Runtime::Current().OnQuit.Raise();
        const int paid = PaidAtTheNextLaunch(before, isMarked);
        // The window is still open after the quit. Its button must not pay a second time.
        TapShown("Collect");
        Advance(2s);
        EXPECT_EQ(Hints() + Wands(), paid);
        Leave();
    }
}

TEST_F(CompletionTest, LeavingTheSceneWhileTheRewardIsQueuedPaysItOnceWithItsMark) {
    for (const auto& [name, isMarked] : RewardedPictures()) {
        SCOPED_TRACE(name);
        Visit(name);
        // Queued before painting, so the picture's own reward is still waiting when the scene is
        // left.
        QueueAnotherPopup();
        const int before = Hints() + Wands();
        Paint(Easel().TotalFragments());
        Advance(6s);
        Leave();
        const int paid = PaidAtTheNextLaunch(before, isMarked);
        // Finishing the picture again must offer nothing, since the mark was stored with the
        // payment.
        EXPECT_EQ(RewardFor(name), 0);
        EXPECT_EQ(Hints() + Wands(), paid);
        Leave();
    }
}

TEST_F(CompletionTest, AQuitPaysTheRewardsThatWaitBehindAnotherPopupWithTheirMarks) {
    for (const auto& [name, isMarked] : RewardedPictures()) {
        SCOPED_TRACE(name);
        Visit(name);
        QueueAnotherPopup();
        const int before = Hints() + Wands();
        Paint(Easel().TotalFragments());
        Advance(6s);
        ASSERT_TRUE(Shown("Collect"));
        Runtime::Current().OnQuit.Raise();
        const int paid = PaidAtTheNextLaunch(before, isMarked);
        // The first Collect belongs to the other popup. If the picture's own window follows, it is
        // collected too, and neither may add to what the quit has paid.
        TapShown("Collect");
        Advance(3s);
        if (Shown("Collect")) TapShown("Collect");
        Advance(2s);
        EXPECT_EQ(Hints() + Wands(), paid);
        Leave();
    }
}

TEST_F(CompletionTest, TheBackKeyWaitsForTheRewardAndThenLeaves) {
    Visit();
    const int before = Hints() + Wands();
    Paint(Easel().TotalFragments());
    // Pressed all through the framing, before the first picture's reward is offered.
    for (int press = 0; press < 30 && !Shown("Collect"); ++press) {
        PressBack();
        Advance(0.1s);
        ASSERT_FALSE(scenes.IsInTransition()) << "left after " << press << " presses";
    }
    TapShown("Collect");
    ASSERT_TRUE(Appears("Save", 2s));
    PressBack();
    ASSERT_TRUE(ReachesMainScene());
    EXPECT_GT(Hints() + Wands(), before);
}

TEST_F(CompletionTest, TheRewardsStarsLandOnCountersThatShow) {
    const auto shownHints = [] { return TextAt("Reward counters"); };
    Visit();
    Finish();
    // The counter must agree with the real number both before the reward is collected and after
    // its stars have landed.
    EXPECT_EQ(shownHints(), std::to_string(Hints()));
    TapShown("Collect");
    Advance(3s);
    EXPECT_EQ(shownHints(), std::to_string(Hints()));
}

TEST_F(CompletionTest, ThePictureStaysInItsFrameWhateverTheWindow) {
    // With the reward switched off Finish ends at Save, yet the first picture is still marked as
    // rewarded.
    OverrideConstant("tutorial_reward_enabled", "0");
    Visit("tall");
    Finish();
    EXPECT_TRUE(Profiles().IsTutorialRewardGotten());
    // One tall window and one wide one. The picture is placed in the world and the frame in the
    // interface, so their corners are compared in screen pixels, to within one.
    for (const Vec2i size : {Vec2i(375, 812), Vec2i(900, 700)}) {
        Screen::Current().SetSize(size);
        Advance(0.1s);
        const Rect picture = Easel().GetObject().Get<FieldBounds>().TargetRect().WorldRect();
        const Rect frame = Seen("Framed picture").GetTransform().WorldRect();
        EXPECT_LT(glm::distance(Camera::Main()->WorldToScreen(picture.min), frame.min), 1);
        EXPECT_LT(glm::distance(Camera::Main()->WorldToScreen(picture.max), frame.max), 1);
        EXPECT_GE(Seen("Continue").GetTransform().WorldRect().min.y, 0);
    }
}

TEST_F(CompletionTest, TheReplayFollowsThePaintingOrderAndATapSkipsIt) {
    OverrideConstant("tutorial_reward_enabled", "0");
    Visit();
    TapFragments({2, 0, 1});
    Finish();
    TapShown("Replay");
    // Tapped as soon as the replay has begun, when a tap must not skip it yet.
    TapShown("Framed picture");
    Advance(1.9s);

    std::vector<std::string> stages;
    while (!Shown("Save")) {
        // Only changes are kept, so the number of samples does not matter, but a stage shorter
        // than the 0.15 seconds between them could be missed.
        if (const std::string seen = Coloured(); stages.empty() || stages.back() != seen)
            stages.push_back(seen);
        Advance(0.15s);
    }
    EXPECT_THAT(stages, testing::ElementsAre("---", "--x", "x-x", "xxx")) << "the early tap is ignored";

    TapShown("Replay");
    Advance(2s);
    // Two seconds in, a tap does skip: Save comes within a second and all the squares are
    // coloured.
    TapShown("Framed picture");
    ASSERT_TRUE(Appears("Save", 1s));
    EXPECT_EQ(Coloured(), "xxx");
    TapShown("Replay");
    Advance(2.2s);
    // Leaves while the third replay is still running, so the scene is torn down under it.
    Leave();
}

TEST_F(CompletionTest, AFilledPictureIsWholeAgainAfterASkippedReplayAndAfterTheNext) {
    OverrideConstant("tutorial_reward_enabled", "0");
    Visit("filled");
    Finish();
    const auto colourOfFirst = [] { return Renderer::Current().Screenshot().Pixel(PlaceOf(0)); };
    const Color32 finished = colourOfFirst();
    TapShown("Replay");
    Advance(2s);
    // Compared with the exact finished colour, since a filled picture may be partly restored and
    // still look painted.
    EXPECT_NE(colourOfFirst(), finished);
    TapShown("Framed picture");
    Advance(1s);
    EXPECT_EQ(colourOfFirst(), finished);

    TapShown("Replay");
    // The replay after a skipped one must start from an uncoloured square again, and then run to
    // its own end without a tap.
    EXPECT_NE(colourOfFirst(), finished);
    Advance(0.5s);
    ASSERT_TRUE(Appears("Save", 20s));
    EXPECT_EQ(colourOfFirst(), finished);
}

}  // namespace
