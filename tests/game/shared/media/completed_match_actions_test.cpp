/*
 * These tests run the save, share, delete and reset actions of a finished picture and judge them
 * by the files, pixels and popups that come out. Each action test begins with Open, which paints
 * the picture and hands its view, its progress and perhaps a ready texture to the one shared
 * actions object. Save and Share start the action, let it settle and decode the file it wrote.
 * Files pile up within a test, so each further save must be looked for under the next numbered
 * suffix.
 */
#include "game/shared/media/completed_match_actions.h"

#include <gmock/gmock.h>

#include "engine/render/image_codec.h"
#include "engine/ui/popup/popups.h"
#include "frame/analytics/analytics_names.h"
#include "game/catalogue/matches_provider.h"
#include "game/shared/media/media_feature.h"
#include "game/shared/media/watermark.h"
#include "pdata/match_info.pb.h"
#include "platform/gallery.h"
#include "support/game_services_fixture.h"
#include "support/ui_probe.h"
#include "ui/popups/popup_button_styles_static_data.h"
#include "ui/popups/popup_factory.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using Platform::Permission;

// Midnight on 15 January 2025.
constexpr const char* cTodaysName = "tindra-color-artwork_133813728000000000";

// Keeps the permission question open until a test answers it, which leaves room to cancel in
// between. SaveImage only counts and reports failure, so no file comes from this gallery.
struct AskingGallery final : Platform::IGallery {
    Permission CheckPermission() override { return Permission::ShouldAsk; }
    Task<Permission> RequestPermission() override { return answer.GetTask(); }
    void OpenSettings() override {}
    Task<std::optional<std::filesystem::path>> SaveImage(Bitmap, std::string, std::string) override {
        ++saves;
        co_return std::nullopt;
    }

    CompletionSource<Permission> answer;
    int saves = 0;
};

class CompletedMatchActionsTest : public GameServicesFixture {
protected:
    void SetUp() override {
        StartServices();
        media = MediaFeatureInstaller().Create();
        DI::Bind<PopupButtonStylesStaticData>(std::make_shared<PopupButtonStylesStaticData>());
        DI::Bind<IPopupFactory>(std::make_shared<PopupFactory>());
    }

    // Without a texture the actions have to fetch the full image themselves; with one they can
    // work offline from it.
    MatchViewDataPtr Open(const std::string& name, TexturePtr texture = nullptr) {
        const auto view = Providers().Matches()->GetMatchViewDataForKey(PictureId(name));
        const auto progress = PaintPicture(PictureId(name), 8, 8);
        view->UpdateProgressData(progress);
        actions.Init(view, progress, std::move(texture));
        return view;
    }

    static TexturePtr WhitePicture() {
        return MakeTexture(Bitmap({200, 200}, PixelFormat::Rgb, Color::White()));
    }

    std::filesystem::path Saved(const std::string& suffix = "") {
        return platform.root / "pictures" / "Tindra Color" / (cTodaysName + suffix + ".jpg");
    }

    // The second call arrives while the first save is still running and must be ignored. A missing
    // or undecodable file ends as an empty bitmap, so callers can test a failed save with IsEmpty.
    Bitmap Save(const std::string& suffix = "") {
        actions.SaveToGallery();
        actions.SaveToGallery();
        Settle();
        return DecodeImage(ReadFile(Saved(suffix)).value_or("")).value_or(Bitmap());
    }

    // Reads the first file ever handed to the opener, so it suits one share per test. Unlike Save
    // it throws when there is no file or no image.
    Bitmap Share() {
        actions.Share();
        Settle();
        return DecodeImage(ReadFile(platform.opener.files.at(0)).value()).value();
    }

    // The condition is never met, so this steps through the whole second; the false it returns is
    // expected and dropped.
    static void Settle() {
        static_cast<void>(StepUntil([] { return false; }, 1s));
    }
    // The point lies where the mark lands on the 200 by 200 white picture. Black at half opacity
    // gives 255 * 0.5, about 128; a second mark on top would give about 64, and no mark leaves
    // 255.
    static int UnderTheMark(const Bitmap& image) { return image.Pixel({160, 20}).r; }

    std::shared_ptr<IFeature> media;
    CompletedMatchActions actions{Bitmap({40, 12}, PixelFormat::Rgba, Color::Black().WithAlpha(0.5f))};
};

TEST_F(CompletedMatchActionsTest, EveryCopyIsMarkedOnceAndNoSaveReplacesAnother) {
    auto& analytics = RecordAnalytics();
    Open("plain", WhitePicture());
    EXPECT_NEAR(UnderTheMark(Save()), 128, 3);
    EXPECT_FALSE(std::filesystem::exists(Saved(" (1)"))) << "a tap during a save starts no other";
    EXPECT_TRUE(Popups::Current().IsAnyOnShow());
    EXPECT_NEAR(UnderTheMark(Save(" (1)")), 128, 3);

    // The token lifts the mark from saves alone: the share after it still reads 128, while the
    // next save reads 255.
    GiveTokens("no_watermark", 1);
    EXPECT_NEAR(UnderTheMark(Share()), 128, 3);
    EXPECT_EQ(platform.opener.files[0].filename(), "Image.png");
    EXPECT_NEAR(UnderTheMark(Save(" (2)")), 255, 3);
    // Three saves are recorded although SaveToGallery was called six times, since the ignored
    // calls are not reported either.
    EXPECT_EQ(analytics.Texts(BAType::save_data).size(), 3);
    EXPECT_EQ(analytics.Texts(BAType::share_data).size(), 1);
}

TEST_F(CompletedMatchActionsTest, FetchesTheImageOfWhicheverPictureItWasGivenLast) {
    Open("plain");
    const Bitmap plain = Save();
    EXPECT_TRUE(platform.http.calls.empty()) << "its bundle is built in";
    Open("tall");
    // A different size shows that the second Open replaced the picture that the first one had set.
    EXPECT_NE(Save(" (1)").Size(), plain.Size());

    Open("filled");
    // A reply with status 200 can still hold no image. Nothing is written then, so the suffix (2)
    // stays free, and the retry below succeeds, which shows that the bad body was not kept.
    platform.http.server = [](const auto&) { return HttpResponse{.status = 200, .body = "no image"}; };
    EXPECT_TRUE(Save(" (2)").IsEmpty());
    platform.http.server = ServeBuiltContent;
    EXPECT_FALSE(Save(" (2)").IsEmpty());
    EXPECT_THAT(platform.http.calls.back().request.url, testing::EndsWith("/upscaled.png"));
}

TEST_F(CompletedMatchActionsTest, ASaveWaitsForThePermissionAndCanBeCalledOff) {
    auto& gallery = platform.adapters.Install<Platform::IGallery, AskingGallery>();
    Open("plain", WhitePicture());
    actions.SaveToGallery();
    actions.CancelSave();
    Settle();
    // The answer comes after the save was called off, so even a grant must not reach the gallery.
    gallery.answer.TrySetResult(Permission::Granted);
    EXPECT_EQ(gallery.saves, 0);

    actions.SaveToGallery();
    // The source already holds Granted, so the request is answered at once and the image is handed
    // over before any frame is stepped.
    EXPECT_EQ(gallery.saves, 1);
    Settle();
    EXPECT_FALSE(Popups::Current().IsAnyOnShow()) << "the write failed";

    // A completed source keeps its first result, so the denial needs a new one.
    gallery.answer = {};
    gallery.answer.TrySetResult(Permission::Denied);
    actions.SaveToGallery();
    EXPECT_EQ(gallery.saves, 1);
    Settle();
    EXPECT_TRUE(Popups::Current().IsAnyOnShow());
}

TEST_F(CompletedMatchActionsTest, OnlyAConfirmedResetWipesTheProgress) {
    const auto view = Open("plain");
    int resets = 0;
    actions.DeleteMatch([&] { ++resets; });
    Settle();
    // Button2 declines and Button1 confirms. Both requests share one counter, so its final value
    // of 1 means that the declined one ran no callback.
    TapShown("Button2");
    Settle();
    EXPECT_TRUE(view->HasProgress());

    actions.ResetMatch([&] { ++resets; });
    Settle();
    TapShown("Button1");
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(view->HasProgress());
    // The record of the picture remains in the profile, but without coloured regions.
    EXPECT_EQ(Profiles().GetMatchProgress(PictureId("plain"))->coloredregions_size(), 0);
}

TEST_F(CompletedMatchActionsTest, TheWatermarkIsATranslucentPill) {
    const Bitmap mark = DrawWatermark();
    EXPECT_EQ(mark.Pixel({0, 0}).a, 0);
    // 217 of 255 is an opacity of about 85 percent; the corner is fully clear because the ends are
    // rounded.
    EXPECT_NEAR(mark.Pixel({mark.Width() / 2, 20}).a, 217, 2);
}

}  // namespace
}  // namespace Tindra
