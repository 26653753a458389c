/*
 * Drives the player's own works screen: its two lists, the context menu of a picture, and the
 * greeting with the avatar. Pictures are painted before `Open`, which enters the scene and
 * switches to the tab. Deleting and restarting go through a confirmation popup, and starting a
 * picture shows in the payloads and destinations of the scene controller.
 */
#include "game/library/screens_fixture.h"
#include "pdata/pdata_shared.pb.h"
#include "ui/popups/popup_button_styles_static_data.h"
#include "ui/popups/popup_factory.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using namespace Tindra;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct MyWorks : ScreensFixture {
    // The confirmations are built by the popup factory with these button styles, so both are bound
    // before a test can open one.
    MyWorks() {
        DI::Bind<IPopupFactory>(std::make_shared<PopupFactory>());
        DI::Bind<PopupButtonStylesStaticData>(std::make_shared<PopupButtonStylesStaticData>());
    }

    void Open() {
        Enter();
        Tap("Tab bar/my_work");
    }

    // Pictures in progress come first and finished ones second: one of each reads "1 1".
    static std::string Counts() { return TextAt("InProgress/Count") + " " + TextAt("Tabs/Finished/Count"); }
    static void OpenFirstMenu() { Tap("My Works/Column 0/Face"); }
};

TEST_F(MyWorks, DeletingAsksAndEmptiesTheListsOneAfterTheOther) {
    PaintPicture(PictureId("plain"), 2, 8);
    Finish("tall");
    Open();
    EXPECT_EQ(Counts(), "1 1");

    OpenFirstMenu();
    EXPECT_FALSE(At("Actions/Save"));
    Tap("Delete");
    // The second button declines. The counts stay, and the menu is still open, so Delete can be
    // tapped again straight away; the first button then confirms.
    Tap("Button2");
    EXPECT_EQ(Counts(), "1 1");
    Tap("Delete");
    Tap("Button1");
    EXPECT_EQ(Counts(), "0 1");
    EXPECT_TRUE(At("Placeholder"));
    EXPECT_FALSE(At(ViewData::MatchContextMenu));

    // A drag to the left moves on from the emptied list to the finished one, whose picture
    // replaces the placeholder.
    Pointer().Drag({300, 300}, {100, 300});
    Advance(0.5s);
    EXPECT_FALSE(At("Placeholder"));
    OpenFirstMenu();
    EXPECT_TRUE(At("Actions/Save"));
    EXPECT_THAT(TextAt("Time"), HasSubstr("1"));
    Tap("Delete");
    Tap("Button1");
    EXPECT_TRUE(At("Placeholder"));
    EXPECT_FALSE(At("InProgress"));

    // With both lists empty the tabs have gone, and a new entry must not bring them back.
    Enter();
    EXPECT_FALSE(At("InProgress"));
}

TEST_F(MyWorks, ContinuingKeepsTheProgressAndRestartingWipesIt) {
    PaintPicture(PictureId("plain"), 2, 8);
    Open();
    OpenFirstMenu();
    Tap("Continue");
    EXPECT_EQ(scenes.payloads.Get<std::string>("start_match_placement"), "profile");
    EXPECT_EQ(scenes.payloads.Get<std::string>("start_match_tab_id"), "in_progress");

    // No tap on the tab bar follows: the player comes back to the tab they started from.
    Enter();
    Advance(0.5s);
    EXPECT_EQ(Counts(), "1 0");
    OpenFirstMenu();
    Tap("Restart");
    Tap("Button1");
    // Continuing has already left one destination, so the restart's navigation is the second.
    ASSERT_TRUE(StepUntil([&] { return scenes.destinations.size() == 2; }));
    Enter();
    EXPECT_FALSE(At("InProgress"));
}

TEST_F(MyWorks, GreetsThePlayerAndShowsTheirAvatarIfItIsAnImage) {
    const std::string image = EncodePng(Bitmap({4, 4}, PixelFormat::Rgb));
    // Only login addresses are answered here; the rest is passed on, as the game still needs its
    // content. Both avatars come with status 200, so the bad one fails as an image and not as a
    // request.
    platform.http.server = [&](const HttpRequest& request) -> HttpResponse {
        if (request.url.find("/login/") == std::string::npos) return ServeBuiltContent(request);
        return {.status = 200, .body = request.url.ends_with("good") ? image : "no image"};
    };
    const auto openWithAvatar = [&](const std::string& url) {
        auto shared = std::make_shared<MSPData::PDataShared>();
        shared->mutable_settings()->mutable_namedata()->set_name("Ada");
        shared->mutable_settings()->mutable_commoninfo()->set_avatarurl(url);
        Profiles().ApplyServerSharedPdata(shared);
        // Leaving the tab and returning makes it show the profile that was just applied.
        Tap("Tab bar/gallery");
        Tap("Tab bar/my_work");
    };
    Open();
    EXPECT_FALSE(At("Greeting"));

    openWithAvatar("avatars/good");
    EXPECT_EQ(TextAt("Greeting"), "Hello, Ada!");
    EXPECT_TRUE(StepUntil([] { return !At("Avatar/Default"); }));

    openWithAvatar("avatars/bad");
    // The good avatar had replaced the default one, so its return shows that the failed load put
    // it back.
    EXPECT_TRUE(StepUntil([] { return At("Avatar/Default") != nullptr; }));
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "Failed to load self avatar"));
}

}  // namespace
