/*
 * Checks what the colouring scene makes of the data it is opened with: the painting mode, the
 * difficulty, saved progress, the server's reply and various kinds of bad input. A test arranges
 * files, profile or server first and then calls Open(), since loading reads them. Failures of the
 * picture or its bundle end in a panel that the player can leave, whereas wrong payloads throw out
 * of Open().
 */
#include "diru/diru.pb.h"
#include "game/colouring/easel/highlight_manager.h"
#include "support/colouring_fixture.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using namespace Tindra;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using PictureLoadingTest = ColouringFixture;

TEST_F(PictureLoadingTest, OpensBuiltInAndDownloadedPicturesInTheirModesAndDifficulties) {
    Open("plain");
    EXPECT_EQ(Easel().TotalFragments(), 8);
    EXPECT_EQ(Easel().GetPaintingMode(), PaintingMode::Knockout);
    EXPECT_EQ(SelectedColor(), 0);

    Open("filled");
    EXPECT_EQ(Easel().GetPaintingMode(), PaintingMode::ColorFill);

    Open("harder");
    EXPECT_EQ(Core().MatchProgress()->difficultylevel(), 1);

    Open("pack-2");
    EXPECT_TRUE(Core().IsGameplayReady());
    EXPECT_THAT(log.Messages(LogLevel::Error), testing::IsEmpty());
}

TEST_F(PictureLoadingTest, ABegunPictureKeepsItsDifficultyAndDropsIndexesThatItLacks) {
    const auto progress = PaintPicture(PictureId("harder"), 2, 99);
    progress->set_difficultylevel(0);
    // Index 5000 lies beyond the picture's fragments and is dropped, and 1 appears once in the
    // result. The saved region count gives way to the picture's real one.
    for (const int index : {1, 5000, 3}) progress->add_coloredregions(index);
    Profiles().PushCurrentMatch(*progress);

    Open("harder");
    EXPECT_EQ(Core().MatchProgress()->difficultylevel(), 0);
    EXPECT_THAT(Core().MatchProgress()->coloredregions(), ElementsAre(0, 1, 3));
    EXPECT_EQ(Core().MatchProgress()->allregionscount(), Easel().Fragments().size());
    EXPECT_EQ(Easel().TotalFragmentsColoredInitial(), 3);
}

TEST_F(PictureLoadingTest, ABadBundleShowsTheFatalPanelAndIsFetchedAgainNextTime) {
    auto& tracker = RecordAnalytics();
    // The recorder has to outlive the change of scene, or the errors reported during loading would
    // be lost with it.
    Stage::Root().FindChild("Analytics")->KeepAcrossScenes();
    IOUtils::WriteBinaryFile(SuppliedFile(), "no bundle");
    Open();
    SaveShot("fatal");

    EXPECT_TRUE(Shown("Fatal message"));
    EXPECT_FALSE(Shown("Palette"));
    EXPECT_THAT(tracker.Texts("custom_error"),
                ElementsAre(HasSubstr("engine_failed_to_load_bundle"), HasSubstr("no_bundle")));
    // Pausing and resuming must also work while no picture is loaded.
    runtime.SetPaused(true);
    runtime.SetPaused(false);
    TapShown("Back");
    ASSERT_TRUE(ReachesMainScene());

    // The broken file must not be used again, so this second opening gets a good bundle.
    Open();
    EXPECT_FALSE(Shown("Fatal message"));
}

TEST_F(PictureLoadingTest, AMissingBundleOrAnUnknownPictureShowsTheFatalPanel) {
    // The unlisted picture gets a valid bundle in the cache, so its failure can come only from the
    // picture being unknown. The supplied one is known, but has no file here and the server
    // answers 404.
    IOUtils::WriteBinaryFile(BundleRequester("unlisted", 1).FullCachePath(),
                             WriteBundle(GridPicture({2, 2}, 50, 2)));
    platform.http.server = [](const HttpRequest&) { return HttpResponse{.status = 404}; };
    for (const std::string& id : {PictureId(cSupplied), std::string("unlisted"), std::string("../up")}) {
        Open(PicturePayloads(id, 1));
        EXPECT_TRUE(Shown("Fatal message")) << id;
        PressBack();
        EXPECT_TRUE(ReachesMainScene()) << id;
    }
}

TEST_F(PictureLoadingTest, AnUndecodableImageMeansFillModeAndAMissingMaskOnlyAnError) {
    PictureBundle bundle = GridPicture({2, 2}, 50, 2);
    bundle.upscaled = "no image";
    bundle.masks.erase(0);
    Supply(bundle);
    Open();

    EXPECT_EQ(Easel().GetPaintingMode(), PaintingMode::ColorFill);
    EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre(HasSubstr("There is no upscaled image"),
                                                           HasSubstr("texture not found in bundle")));
    // Fragments 0 and 2 are the whole of colour 0. The selection moves on to colour 1, so fragment
    // 0 was painted even without its mask.
    TapFragments({0, 2});
    EXPECT_EQ(SelectedColor(), 1);
}

TEST_F(PictureLoadingTest, AStartMatchReplyWithoutAnIdCountsAsNone) {
    OverrideConstant("is_start_match_server_call_enabled", "1");
    EXPECT_CALL(online.diru, StartMatch)
        .WillOnce([this](const MSDiru::StartMatchRequest& request, auto answer) {
            EXPECT_EQ(request.matchid(), PictureId("plain"));
            // Posting the answer delivers it after StartMatch has returned, as a real reply would
            // come.
            runtime.Post([answer] {
                const MSDiru::StartMatchResponse empty;
                answer(200, &empty);
            });
        });
    Open("plain");
    EXPECT_EQ(Core().MatchProgress()->matchid(), PictureId("plain"));

    // WillOnce allows a single call, so opening offline would fail the test if it asked the server
    // again.
    online.isOfflineMode = true;
    Open("plain");
}

TEST_F(PictureLoadingTest, AMissingOrMistypedPayloadFailsTheLoad) {
    Payloads missing = PicturePayloads(PictureId("plain"), VersionOf("plain"));
    // Copied before the removal below, so this set lacks no key and fails by the type of one value
    // alone.
    Payloads mistyped = missing;
    missing.Remove(PayloadKeys::cStartMatchTabId);
    mistyped.Set({PayloadKeys::cStartMatchPosX, "left"});
    EXPECT_THROW(Open(missing), std::out_of_range);
    EXPECT_THROW(Open(mistyped), std::bad_any_cast);
}

}  // namespace
