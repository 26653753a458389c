/*
 * Drives the gallery on the main screen: changing pages by tab, swipe or signal, starting a
 * picture and coming back, and taking in new categories. Calling Enter again within a test stands
 * for a return or a restart, so what survives between the two calls is what was saved. Page moves
 * time on before it reads, and on each call it also checks that the pager, the category bar and
 * the highlight agree.
 */
#include "frame/scenes/payload_keys.h"
#include "frame/signals/reload_meta_signal.h"
#include "game/catalogue/matches_provider.h"
#include "game/library/gallery/ui_categories.h"
#include "game/library/gallery/ui_category_highlight.h"
#include "game/library/main_scene_fixture.h"
#include "game/library/profile/my_works_scroll_controller.h"
#include "game/library/state/stateless_tab_states.h"
#include "game/library/tabs/ui_feature_tab_controller.h"
#include "game/shared/main_screen/ui_feature_tab.h"
#include "game/shared/meta_state/meta_state_saved_data.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using namespace Tindra;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Gallery : MainSceneFixture {
    // Registers a bare explore tab, so that there is a second tab to switch to. Its object name is
    // the key of its saved state, which the restart test erases.
    Gallery() {
        Templates::Current().Register(MetaTemplates::cExploreTab, [](Object& parent) -> Object& {
            Object& tab = parent.AddChild("Other tab");
            tab.Add<UIFeatureTab>(FeatureTabSettings{FeatureTabKeys::cExplore, "home_page"});
            tab.Add<UIExploreTabState>();
            return tab;
        });
    }

    static GalleryScrollController& Pager() { return The<GalleryScrollController>(); }

    // The page on show, which the bar and its highlight must agree with.
    static std::string Page() {
        // Lets a page change finish first. A gallery without any category has no id, and value()
        // then throws.
        Advance(0.7s);
        const std::string id = Pager().GetCurrentCategoryId().value();
        EXPECT_EQ(The<UICategories>().SelectedIndex(), Pager().CurrentTabIndex());
        EXPECT_EQ(The<UiCategoryHighlight>().GetObject().Parent()->Name(), "category_" + id);
        return id;
    }

    // A negative distance leads to the next page. 120 units are enough to turn it, 38 are not.
    static void Swipe(float distance) { Pointer().Drag({180, 400}, {180 + distance, 400}); }

    static UIMatch& CellOf(const std::string& picture) {
        for (UIMatch* cell : Stage::Root().FindAllInChildren<UIMatch>()) {
            // A cell may hold no data, so that is checked before its id is read.
            if (cell->Data() && cell->Data()->GetTypeId() == PictureId(picture)) return *cell;
        }
        // Tests also rely on this exception to show that a picture is absent.
        throw std::runtime_error("No cell shows " + picture);
    }

    static void TapPicture(const std::string& picture) {
        Pointer().Tap(CellOf(picture).GetTransform().WorldRect().Center());
    }
};

TEST_F(Gallery, ATabOrASwipeChangesThePage) {
    const RecordingTracker& analytics = RecordAnalytics();
    Enter();
    EXPECT_EQ(Page(), "all");
    EXPECT_TRUE(Shown("Start"));

    // There is no page before the first, so the swipe must spring back. The same holds for the
    // last page further down.
    Swipe(120);
    EXPECT_EQ(Page(), "all");
    Swipe(-120);
    EXPECT_EQ(Page(), "animals");
    Swipe(-38);
    EXPECT_EQ(Page(), "animals");
    TapShown("category_flowers");
    EXPECT_EQ(Page(), "flowers");
    EXPECT_THAT(analytics.Texts("screen_show").front(), HasSubstr("screen_id=gallery tab_id=all"));
    EXPECT_THAT(analytics.Texts("screen_show").back(), HasSubstr("screen_id=gallery tab_id=flowers"));

    Pager().RequestTabChange(Pager().DataCount() - 1);
    const std::string last = Page();
    Swipe(-120);
    EXPECT_EQ(Page(), last);

    DI::Get<ISignalTower>()->FireSignal(ChangeCategorySignal("animals"));
    EXPECT_EQ(Page(), "animals");
    EXPECT_THAT(scenes.destinations, testing::IsEmpty());
}

TEST_F(Gallery, ASwipeThatLeadsNowhereKeepsThePlayersPlace) {
    Enter();
    The<PageScrollController>().GetMainScroller().SetScrollPosition(250);
    const float place = Pager().GetCurrentScrollPosition();
    // The offset has to be greater than the header's least height, so the place is one where the
    // header is scrolled away.
    ASSERT_GT(place, The<MetaScrollHeader>().GetSettings().minHeight);

    // One swipe is too short and the other points before the first page. Neither may reset the
    // scroll or bring the header back.
    for (const float distance : {-38.0f, 120.0f}) {
        Swipe(distance);
        EXPECT_EQ(Page(), "all");
        EXPECT_FLOAT_EQ(Pager().GetCurrentScrollPosition(), place);
        EXPECT_EQ(The<MetaScrollHeader>().ScreenPresencePercentage(), 0);
    }
}

TEST_F(Gallery, ComingBackRestoresThePageAndTheOffsetWithTheNewProgress) {
    Enter();
    TapShown("category_animals");
    The<PageScrollController>().GetMainScroller().SetScrollPosition(37);
    StepFrames(3);
    TapPicture("tall");
    ASSERT_THAT(scenes.destinations, ElementsAre(cSceneCore));
    EXPECT_EQ(scenes.payloads.Count(), 10);
    EXPECT_EQ(scenes.payloads.Get<std::string>(PayloadKeys::cStartMatchId), PictureId("tall"));
    EXPECT_EQ(scenes.payloads.Get<int>(PayloadKeys::cStartMatchPosX), CellOf("tall").Data()->ColumnIndex);
    EXPECT_EQ(scenes.payloads.Get<std::string>(PayloadKeys::cStartMatchScreenId), "gallery");
    EXPECT_EQ(scenes.payloads.Get<std::string>(PayloadKeys::cStartMatchTabId), "animals");

    // A second tap, during the change, neither starts nor saves anything.
    TapPicture("plain");
    EXPECT_EQ(scenes.destinations.size(), 1);

    // Two of eight parts are painted while away, which the cell must show as 25%.
    PaintPicture(PictureId("tall"), 2, 8);
    Enter();
    EXPECT_EQ(Page(), "animals");
    EXPECT_EQ(Pager().GetCurrentScrollPosition(), 37);
    const Object* progress = Shown("Progress", CellOf("tall").GetObject());
    ASSERT_TRUE(progress);
    EXPECT_EQ(TextOf(*progress), "25%");
    // The preview may take some frames to load, so it is waited for instead of read at once.
    EXPECT_TRUE(StepUntil([] { return CellOf("tall").PreviewTexture() != nullptr; }));
}

TEST_F(Gallery, ARestartKeepsTheTabAndAnElementWithoutAnEntryGetsItsDefault) {
    const RecordingTracker& analytics = RecordAnalytics();
    Enter();
    TapShown("category_flowers");
    TapShown("explore");
    // The second tap is on the tab that is already active. It leaves a breadcrumb like the first,
    // but no second user_activity event.
    TapShown("explore");
    EXPECT_FALSE(Shown("Gallery"));
    EXPECT_EQ(std::ranges::count(analytics.breadcrumbs, "click_feature_tab"), 2);
    // The equals sign keeps the first pattern from also matching "feature_tab_click".
    EXPECT_THAT(analytics.Texts("user_activity"),
                ElementsAre(HasSubstr("=tab_click"), HasSubstr("=feature_tab_click")));

    DI::Get<ISignalTower>()->FireSignal(ReloadMetaSignal{});
    // Erased after the reload signal and before the scene is entered again, so the tab finds no
    // entry of its own and has to start from its default.
    MetaStateSavedData::Current().TabStateData->erase("Other tab");
    Enter();
    EXPECT_EQ(The<UIFeatureTabController>().ActiveTab(), "explore");
    TapShown("gallery");
    // The active tab outlives the restart, but the page does not: flowers was open, and the
    // gallery starts at "all".
    EXPECT_EQ(Page(), "all");
    EXPECT_EQ(CellOf("plain").Data()->VisibleOnScreen, true);
}

TEST_F(Gallery, AReceivedPictureInsertsItsCategoryWithoutMovingTheSelection) {
    Enter();
    TapShown("category_animals");
    const auto receive = [](const char* picture, const char* category, bool changeTab) {
        Inventory().PutItem(std::make_shared<ItemMatch>(PictureId(picture), category), true, "test", "", 0,
                            changeTab);
    };
    receive("bonus-01", "bonus", false);
    EXPECT_EQ(Page(), "animals");
    // The new category goes in before animals, whose index moves from 1 to 2. The selection has to
    // follow the page and not the number.
    EXPECT_EQ(Pager().CurrentTabIndex(), 2);

    Swipe(120);
    EXPECT_EQ(Page(), "bonus");
    receive("bonus-02", "bonus", true);
    EXPECT_TRUE(Shown("New", CellOf("bonus-02").GetObject()));

    // Position 99 is far past the end. The category is put just before the last page, which keeps
    // its place.
    MetaController::RequestCategoryInsertion(std::make_shared<CategoryViewData>("food"), 99, true);
    EXPECT_EQ(Page(), "food");
    EXPECT_EQ(Pager().CurrentTabIndex(), Pager().DataCount() - 2);
}

TEST_F(Gallery, OpensWithoutAnyCategoryAndTakesAFirstOne) {
    OverrideTable("categories", "{}");
    Enter();
    EXPECT_EQ(The<UIFeatureTabController>().ActiveTab(), "gallery");
    // The bar starts out empty, so the first category received must also become the selected page.
    Inventory().PutItem(std::make_shared<ItemMatch>(PictureId("bonus-01"), "bonus"), true, "test");
    EXPECT_EQ(Page(), "bonus");
}

TEST_F(Gallery, APictureFinishedEarlierMayBeLeftOut) {
    OverrideConstant("remove_finished_matches_from_gallery", "1");
    PaintPicture(PictureId("plain"), 8, 8);
    PaintPicture(PictureId("tall"), 8, 8);
    // Both pictures are finished, but this one counts as painted in the current session. It
    // therefore stays, with its "Finished" mark, while "plain" is left out.
    GameConfigsAccessor::Instance()->MatchesPaintedThisSession.insert(PictureId("tall"));
    Enter();
    EXPECT_THROW(CellOf("plain"), std::runtime_error);
    EXPECT_TRUE(Shown("Finished", CellOf("tall").GetObject()));
}

TEST_F(Gallery, MyWorksStaysOnItsLastPageAndLosesADeletedPicture) {
    PaintPicture(PictureId("plain"), 2, 8);
    Enter();
    auto& works = Object::Create("Works").Add<MyWorksScrollController>(The<MetaScrollHeader>(),
                                                                       The<PageScrollController>());
    // The test itself answers requests for a page by changing to it. The subscription is kept by
    // the controller that the handler refers to.
    works.Keep(works.OnTabRequested.Subscribe([&](int index) { works.ChangeTab(index); }));
    works.LinkWithProvider(Providers());
    works.ChangeTab(1);
    // Asks for a page past the last one, which must leave the index at 1.
    works.ChangeCategoryWithDrag(2);
    EXPECT_EQ(works.CurrentTabIndex(), 1);

    // The only picture in progress goes, so its list is empty, the selection falls back to the
    // first page, and no cell may go on showing it.
    works.DeleteMatch(PictureId("plain"));
    EXPECT_EQ(works.CurrentTabIndex(), 0);
    EXPECT_THAT(Providers().Matches()->CachedMyWorkCategories().InProgress->Matches(), testing::IsEmpty());
    EXPECT_THROW(CellOf("plain"), std::runtime_error);
}

}  // namespace
