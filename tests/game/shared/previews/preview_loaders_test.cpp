/*
 * These tests check how requests name their web addresses and cache files, and in which order the
 * loaders search: built-in content, disk, server and last the fallback picture. Load waits for one
 * preview and returns the shared texture, so equality means the same object, not equal pixels.
 * Tests about freeing keep only weak pointers, which leaves the loader as the owner and shows when
 * it lets go. Time passes only through Advance, so the limits can be probed from both sides.
 */
#include <gmock/gmock.h>

#include "engine/render/image_codec.h"
#include "engine/scene/scenes.h"
#include "frame/scenes/scene_names.h"
#include "game/catalogue/matches_provider.h"
#include "game/shared/main_screen/cell_view_data.h"
#include "game/shared/previews/preview_loader_interfaces.h"
#include "game/shared/previews/preview_sources.h"
#include "game/shared/requests/avatar_requester.h"
#include "game/shared/requests/preview_requester.h"
#include "game/shared/requests/upscale_requester.h"
#include "support/game_services_fixture.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;
using namespace Testing;

// The least a tracked cell needs: a picture id and the inherited visibility flag, which tests set
// by hand.
struct PictureCell final : CellViewData {
    explicit PictureCell(const std::string& name) : id(PictureId(name)) {}
    std::string GetTypeId() const override { return id; }
    std::string id;
};

class PreviewsTest : public GameServicesFixture {
protected:
    // Both scenes are registered with builders that do nothing, since the tests need only the
    // change of scene and not its content.
    PreviewsTest() {
        for (const char* scene : {cSceneMeta, cSceneEmpty}) Scenes::Current().Register(scene, [](Object&) {});
        StartServices();
    }

    static IMatchPreviewLoader& Loader() { return *DI::Get<IMatchPreviewLoader>(); }
    static MatchViewDataPtr Picture(const std::string& name) {
        return Providers().Matches()->GetMatchViewDataForKey(PictureId(name));
    }
    static TexturePtr Load(const std::string& name) {
        return Await(Loader().LoadPreviewAsync(Picture(name), {}));
    }
    static TexturePtr Fallback() {
        return Await(DI::Get<IAssetsManager>()->LoadAssetAsync<Texture>(PreviewSources::cFallbackPreviewKey));
    }
    // The file is looked up with the picture's time of last update, so ask for it after painting;
    // a path taken earlier may name another file.
    static std::filesystem::path ColoredFile(const std::string& name) {
        return PreviewRequester::ColoredFile(PictureId(name), Picture(name)->UpdatedAt());
    }

    void GoOffline() {
        platform.http.server = [](const auto&) { return HttpResponse::Failure("offline"); };
    }
};

TEST_F(PreviewsTest, RequestsNameTheirFilesAndRefuseUnsafeIds) {
    // The address carries an old path and a query on purpose. The expected results keep only its
    // scheme, host and port and then add the bundle or pack folder.
    CurrentAppData().SetMetadata(
        {.cdnAddress = "https://cdn.example.com:81/old/path?x", .bundlesFolder = "b1", .packsFolder = "p1"});
    const auto userFolder = platform.folders.data / CurrentAppData().UserID();
    // An empty expectation means that the request must give no address or no cache path at all.
    // Being required is checked for refused ids too.
    const auto expect = [&](IGetRequest&& request, const std::string& web, const std::string& cache) {
        EXPECT_TRUE(request.IsRequired());
        EXPECT_EQ(request.FullWebAddress(), web.empty() ? "" : "https://cdn.example.com:81/" + web);
        EXPECT_EQ(request.FullCachePath(), cache.empty() ? std::filesystem::path() : userFolder / cache);
    };
    // A check that throws counts as yes: the request using it is still expected to be required.
    const auto failing = [](const std::string&) -> bool { throw std::runtime_error("gone"); };

    // The cache folder joins its prefix and the bundle folder without a separator, so Previews and
    // b1 become Previewsb1, and the number follows the id as m1_42. The last argument switches the
    // prefix to ColoredPreviews.
    expect(PreviewRequester("m1", 42, failing, false), "b1/m1/preview.png", "Previewsb1/m1_42");
    expect(PreviewRequester("m1", 42, nullptr, true), "b1/m1/preview.png", "ColoredPreviewsb1/m1_42");
    expect(PackPreviewRequester("p7", PackPreviewSize::big), "p1/p7/preview_big.jpg", "packs/bigp7");
    expect(UpscaleRequester("m1"), "b1/m1/upscaled.png", "");
    expect(AvatarRequester("//avatars/abc.png"), "login/avatars/abc.png", "avatars/abc.png");
    // A name of three parts gets a new cache path each time, so one request cannot find what
    // another has stored.
    EXPECT_NE(AvatarRequester("a/b/c").FullCachePath(), AvatarRequester("a/b/c").FullCachePath());

    // Ids that climb with two dots must give neither an address nor a path, or they could reach
    // outside their folder.
    expect(PreviewRequester("../m1", 42, nullptr, false), "", "");
    expect(PackPreviewRequester("/../../p7", PackPreviewSize::mini), "", "");
    expect(UpscaleRequester(".."), "", "");
    expect(AvatarRequester("avatars/.."), "", "");

    PreviewRequester unwanted("m1", 42, [](const auto&) { return false; }, false);
    EXPECT_FALSE(unwanted.IsRequired());
    // After a failed result the request counts as required, although its own check still says no.
    unwanted.SetResult(500, false, {});
    EXPECT_TRUE(unwanted.IsRequired());
}

TEST_F(PreviewsTest, APreviewIsBuiltInThenOnDiskThenOnTheServerThenTheFallback) {
    EXPECT_NE(Load("plain"), Fallback());
    EXPECT_EQ(platform.http.calls.size(), 0u);

    const TexturePtr downloaded = Load("daily-1");
    EXPECT_NE(downloaded, Fallback());
    // The same pointer comes back, so the second load was served from memory.
    EXPECT_EQ(Load("daily-1"), downloaded);

    GoOffline();
    // With memory cleared and the server gone, only the file on disk is left. The call count stays
    // at the one made by the first download.
    Loader().ClearCache();
    EXPECT_NE(Load("daily-1"), Fallback());
    EXPECT_EQ(platform.http.calls.size(), 1u);

    EXPECT_EQ(Load("daily-2"), Fallback());
    // The fallback is not remembered as the picture's preview, so a later load can try the sources
    // again.
    EXPECT_FALSE(Loader().TryGetPreviewFromCache(*Picture("daily-2")));
}

TEST_F(PreviewsTest, ABegunPictureShowsItsColouredFileAndADamagedOneIsDeleted) {
    PaintPicture(PictureId("plain"), 2, 8);
    // A size of 5 by 3 tells the coloured file apart from the built-in preview.
    WriteFile(ColoredFile("plain"), EncodePng(Bitmap({5, 3}, PixelFormat::Rgb)));
    EXPECT_EQ(Load("plain")->Size(), Vec2i(5, 3));

    WriteFile(ColoredFile("plain"), "not an image");
    // Without this the texture loaded above would be returned from memory and the damaged file
    // would not be read.
    Loader().ClearCachedMatchPreview(PictureId("plain"));
    EXPECT_EQ(Load("plain"), Fallback());
    EXPECT_FALSE(std::filesystem::exists(ColoredFile("plain")));
    // The damaged file costs one load: that one shows the fallback and deletes it, and this one
    // finds another source.
    EXPECT_NE(Load("plain"), Fallback());
}

TEST_F(PreviewsTest, APreviewIsFreedOnceAllItsCellsHaveLeftTheScreen) {
    Scenes::Current().LoadNow(cSceneMeta);
    const std::weak_ptr builtIn = Load("plain");
    const std::weak_ptr downloaded = Load("daily-1");
    // Two cells show the same picture. One has left the screen and the other is still visible,
    // which must be enough to keep the texture.
    PictureCell left("plain"), shown("plain");
    shown.VisibleOnScreen = true;
    Loader().TrackMatchThatWasVisible(left);
    Loader().TrackMatchThatWasVisible(shown);
    Loader().TrackMatchThatWasVisible(PictureCell("daily-1"));

    // The picture without a visible cell survives 19 s and is gone by 21 s. The other outlives
    // both because one of its cells is in view.
    Advance(19s);
    EXPECT_FALSE(downloaded.expired());
    Advance(2s);
    EXPECT_TRUE(downloaded.expired());
    EXPECT_FALSE(builtIn.expired());

    shown.VisibleOnScreen = false;
    // Once its last cell is hidden the texture goes within 10 s, sooner than the 19 s the other
    // one outlasted, so hiding does not begin a full new wait.
    Advance(10s);
    EXPECT_TRUE(builtIn.expired());

    const std::weak_ptr again = Load("plain");
    Loader().TrackMatchThatWasVisible(left);
    // No time is stepped here: the end of tracking frees the texture at once.
    Loader().StopTrackingMatch(left);
    EXPECT_TRUE(again.expired());
}

TEST_F(PreviewsTest, LeavingTheMainSceneKeepsOnlyTheCurrentLevelsPicture) {
    Scenes::Current().LoadNow(cSceneMeta);
    auto& packs = *DI::Get<IPackPreviewLoader>();
    auto& levels = *DI::Get<IHogPreviewLoader>();
    const std::string pack = Providers().Matches()->PackGroups().at(0)->Packs.at(0)->PackId;

    // The awaited texture goes straight into a weak pointer, so only the loader keeps it alive
    // until the scene changes.
    const std::weak_ptr mini = Await(packs.LoadPreviewAsync(pack, PackPreviewSize::mini, {}));
    EXPECT_NE(Await(packs.LoadPreviewAsync(pack, PackPreviewSize::big, {}))->Size(), mini.lock()->Size());
    EXPECT_EQ(Await(packs.LoadPreviewAsync("unknown", PackPreviewSize::big, {})), Fallback());
    // No level has this name, so the last check asks only that some texture is held, not which
    // one.
    Await(levels.PreloadCurrentLevelTexture("unknown", {}));
    const std::weak_ptr picture = Load("plain");

    Scenes::Current().LoadNow(cSceneEmpty);
    EXPECT_TRUE(mini.expired() && picture.expired());
    EXPECT_TRUE(levels.CurrentLevelTexture());
}

TEST_F(PreviewsTest, ACancelledOrOrphanedLoadEndsQuietly) {
    const CancellationTokenSource source;
    auto cancelled = Loader().LoadPreviewAsync(Picture("daily-1"), source.Token());
    source.Cancel();
    EXPECT_THROW(Await(std::move(cancelled)), OperationCancelled);

    auto orphaned = Loader().LoadPreviewAsync(Picture("daily-2"), {});
    // Starting the services again replaces the loader while its load is still pending. The task
    // must end as cancelled and not hang or return a texture.
    StartServices();
    EXPECT_THROW(Await(std::move(orphaned)), OperationCancelled);
}

}  // namespace
}  // namespace Tindra
