// Whole screens made of the blocks, drawn for real. TINDRA_SHOTS names a folder to save the pictures in.
#include <cstdlib>
#include <fstream>

#include "engine/render/draw_list.h"
#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_atlas.h"
#include "engine/ui/cutout_mask.h"
#include "engine/ui/text_source.h"
#include "engine/ui/ui_fixture.h"

namespace Engine {
namespace {

// Bound as the text source in the UiLook constructor, where keys are looked up with at(). A key
// that a screen builder uses but this map lacks therefore throws std::out_of_range instead of
// drawing blank text, so a new label needs its entry here first. The terms entry mixes link,
// colour, bold and sprite tags so that rich text is laid out too.
const std::map<std::string, std::string> cWords{
    {"title", "Tindra"},
    {"pack", "Forest friends"},
    {"pack_hint", "Finish the pack for a gift"},
    {"all", "All"},
    {"animals", "Animals"},
    {"mandalas", "Mandalas"},
    {"flowers", "Flowers"},
    {"food", "Food"},
    {"new", "NEW"},
    {"library", "Library"},
    {"explore", "Explore"},
    {"pets", "Find pets"},
    {"works", "My works"},
    {"done", "Daily picture done"},
    {"reward", "Here is your reward"},
    {"double", "Double it"},
    {"collect", "Collect"},
    {"settings", "Settings"},
    {"music", "Music"},
    {"haptics", "Vibration"},
    {"light", "Light"},
    {"dark", "Dark"},
    {"later", "Maybe later"},
    {"terms",
     "By playing you accept our <link=\"terms\"><color=#6C5CE7><b>terms of use</b></color></link> and get "
     "<sprite name=\"lightbulb\"> 3"}};

// Rings of petals, to stand for a picture.
TexturePtr Rosette(const Color& color, float petals) {
    constexpr int cSide = 256;
    Bitmap pixels({cSide, cSide}, PixelFormat::Rgb);
    for (int y = 0; y < cSide; ++y) {
        for (int x = 0; x < cSide; ++x) {
            // Maps pixels to a square from -1 to 1 with the centre at 0: x = 0 gives -1, x = 128
            // gives 0 and x = 255 gives about 0.99.
            const Vec2 at = Vec2(x, y) / (cSide / 2.0f) - 1.0f;
            // The distance from the centre is scaled by a factor that swings between 5 and 4.3
            // with the angle, which bends the rings into lobes. Taking abs of the sine doubles the
            // lobes, so petals = 6 gives 12 round the circle. A whole number of petals also lets
            // the pattern meet itself where atan2 jumps from pi to -pi.
            const float wave =
                glm::length(at) * (5 - 0.7f * std::abs(std::sin(std::atan2(at.y, at.x) * petals)));
            // The cosine turns the distance into a blend from 0 to 1 and back. The centre has wave
            // 0 and is pure cSoftGold; at radius 1 with the factor 5 the angle is 20 radians, so a
            // little over three rings fit between the centre and the side.
            pixels.SetPixel({x, y},
                            Color32::From(Lerp(Theme::cSoftGold, color, 0.5f - 0.5f * std::cos(wave * 4))));
        }
    }
    return MakeTexture(std::move(pixels));
}

void BuildPackBanner(Object& page) {
    auto& banner = Card(page, "Pack",
                        {.height = 132,
                         .padding = 18,
                         .gap = 4,
                         .align = Align::Start,
                         .color = Theme::cAccent,
                         .gradient = Gradient{Theme::cRose}});
    // The frame below is turned by 8 degrees, and a 118 square turned so far needs about 133 units
    // of height before its corners are rounded, more than the card's 132. The clip cuts what
    // sticks out along the card's own rounded corners.
    banner.Add<Clip>(Theme::cCardCorners);
    auto& frame = Pin(Sized(Panel(banner, "Frame", {.corners = 16}), {118, 118}), Anchor::Right, {-4, -4});
    frame.GetTransform().SetRotation(-8);
    Stretch(PictureBox(frame, "Cover", 12), 4).SetTexture(Rosette(Theme::cAccent, 6));
    Subheading(banner, "pack", {.color = Theme::cOnColor});
    Caption(banner, "pack_hint", {.color = Theme::cOnColor});
    Spacer(banner);
    // The tablet test looks up the name Progress and expects it undimmed inside the cutout over
    // Pack, so that lookup has to land on this counter. A badge in BuildPictures and a bar in
    // BuildSettings share the name; renaming or reordering them can change what the test samples.
    auto progress = Counter(banner, "Progress", "gift");
    // SetText takes the words as they are, while the keys passed to the builders go through the
    // text source. Numbers need no entry in cWords.
    progress.label.SetText("3 / 8");
    progress.label.SetColor(Theme::cAccent);
}

void BuildPictures(Object& page) {
    auto& grid = Grid(page, "Pictures", 2);
    for (const Color& color :
         {Theme::cGreen, Theme::cLightAccent, Theme::cGold, Theme::cRose, Theme::cDusk}) {
        auto& picture = PictureBox(grid, "Picture");
        // The new picture is already a child when ChildCount is read, so the five pictures get 4,
        // 5, 6, 7 and 8 petals and no two look alike, even apart from their colours.
        picture.SetTexture(Rosette(color, 3 + static_cast<float>(grid.ChildCount())));
        picture.SetShadow(Theme::cSoftShadow);
    }
    // The sixth cell, which fills the third row of the two-column grid.
    auto& mystery = Panel(grid, "Mystery",
                          {.color = Theme::cDeepAccent,
                           .gradient = Gradient{Theme::cAccent, -45},
                           .corners = Theme::cCardCorners});
    Label(mystery, "Mark", Theme::cHeading, {.color = Theme::cOnColor, .size = 64}).SetText("?");

    // The badges are hung on pictures by child index, so they must come after the loop and depend
    // on the order of its colours: 0 is the green picture, 1 the light accent one and 3 the rose
    // one.
    auto progress = Badge(grid.Child(0), "Progress", Theme::cInk);
    Pin(progress.root, Anchor::BottomRight, {8, 8});
    progress.label.SetText("45%");
    auto fresh = Badge(grid.Child(1), "New", Theme::cRose);
    Pin(fresh.root, Anchor::TopLeft, {8, 8});
    fresh.label.SetKey("new");
    auto& done = Panel(grid.Child(3), "Done", {.color = Theme::cGreen, .corners = Theme::cRound});
    Symbol(Pin(Sized(done, {22, 22}), Anchor::BottomRight, {8, 8}), "check", Theme::cOnColor, 16);
}

// Stacks four parts in one column without gaps: the top block, the category strip, the scrolling
// pictures and the bar. The names given here, such as Pack, Bar and all, are what the tests search
// for, so they are part of the contract with the checks below.
void BuildLibrary(Object& screen) {
    Backdrop(screen);
    auto& frame = Stretch(Column(screen, "Frame", {.gap = 0}));
    auto& page = Column(frame, "Top", {.padding = Padding(Theme::cGap, 16, Theme::cGap, 6), .gap = 16});

    auto& header = Row(page, "Header", {.padding = Padding(4, 0, 0, 0), .gap = 8});
    // The title takes the spare width of the row, which pushes the counters and the settings
    // button to the far side.
    Grow(Heading(header, "title"));
    Counter(header, "Hints", "lightbulb", Theme::cGold).label.SetText("5");
    Counter(header, "Wands", "auto-fix").label.SetText("2");
    IconButton(header, "Settings", "settings", {.size = Theme::cPillHeight, .iconColor = Theme::cMuted});

    BuildPackBanner(page);

    auto tabs = ScrollRow(frame, "Categories", {.padding = Padding(Theme::cGap, 0), .gap = 0});
    // The height goes on the view, the window of the strip; the chips go into content, which may
    // be wider than that window and scrolls inside it.
    WithHeight(tabs.view, 52);
    auto& categories = tabs.content.Add<ToggleGroup>();
    // Each key serves as both the object's name and its text key, which is why a test can find the
    // chip called all. The group is put on their parent first, and the chip for all, made first,
    // is the one switched on below.
    for (const char* key : {"all", "animals", "mandalas", "flowers", "food"}) TabChip(tabs.content, key, key);
    categories.Toggles().front()->SetIsOnWithoutNotify(true);

    auto pictures = ScrollColumn(frame, "Page", {.padding = Padding(Theme::cGap, 4)});
    // Takes the height left over by the other three parts, so the bar stays at the bottom whatever
    // the window's height.
    Grow(pictures.view);
    BuildPictures(pictures.content);

    auto& bar =
        Row(frame, "Bar", {.padding = 6, .gap = 0, .color = Theme::cCard, .shadow = Theme::cSoftShadow});
    bar.Add<ToggleGroup>();
    NavigationTab(bar, "Library", "view-grid", "library").SetIsOnWithoutNotify(true);
    NavigationTab(bar, "Explore", "compass", "explore");
    NavigationTab(bar, "Pets", "paw", "pets");
    NavigationTab(bar, "Works", "palette", "works");
}

void BuildPrize(Object& row, const std::string& icon, const Color& color, const Color& ground,
                std::string count) {
    auto& tile = Card(row, "Prize", {.width = 104, .gap = 4, .color = ground, .shadow = Shadow{}});
    Symbol(tile, icon, color, 56);
    Label(tile, "Count", Theme::cStrong).SetText(std::move(count));
}

void BuildReward(Object& screen) {
    // The popup is added to the screen under the name Reward, and everything else goes inside its
    // card. Destroying that one object takes the whole popup away, as the scale test does between
    // its passes.
    auto& card = PopupFrame(screen, "Reward").card;
    auto& titles = Column(card, "Titles", {.gap = 4});
    Heading(titles, "done");
    Caption(titles, "reward");
    auto& prizes = Row(card, "Prizes", {.padding = Padding(0, 8), .justify = Justify::Center});
    BuildPrize(prizes, "lightbulb", Theme::cGold, Theme::cSoftGold, "x3");
    BuildPrize(prizes, "auto-fix", Theme::cAccent, Theme::cSoftAccent, "x1");
    PrimaryButton(card, "Double", "double", {.icon = "play-circle"});
    SecondaryButton(card, "Collect", "collect");
}

void BuildSettings(Object& screen) {
    auto& card = PopupFrame(screen, "Settings", {.gap = Theme::cSmallGap}).card;
    Heading(card, "settings");
    CloseButton(card);
    // Both switches are named Switch. The test expects the accent colour of a switch that is on,
    // so it relies on the lookup finding this one and not the one for haptics.
    Switch(ListRow(card, "Music", "music-note", "music"), "Switch").SetIsOnWithoutNotify(true);
    Switch(ListRow(card, "Haptics", "vibrate", "haptics"), "Switch");
    Divider(card);
    ChoiceRow(card, "Light", "light").SetIsOnWithoutNotify(true);
    ChoiceRow(card, "Dark", "dark");
    SliderBar(card, "Volume").SetValue(0.6f);

    auto& tools = Row(card, "Tools", {.padding = Padding(0, 8)});
    // A fill of 0.7 covers 252 degrees. Going clockwise from the top it passes three o'clock, at
    // 90, and stops short of nine o'clock, at 270; the tablet test samples the ring near both
    // places, expecting the accent colour at the first and the bare card at the second.
    Sized(Panel(tools, "Ring",
                {.color = Theme::cAccent,
                 .corners = Theme::cRound,
                 .fill = {FillMethod::Clockwise, 0.7f},
                 .ringWidth = 4}),
          {44, 44});
    auto& bar = Grow(ProgressBar(tools, "Progress", {.height = 28, .color = Theme::cLightAccent}));
    bar.SetValue(0.45f);
    Label(bar, "Share", Theme::cSmall).SetText("45.0%");
    CornerBadge(IconButton(tools, "Hint", "lightbulb", {.iconColor = Theme::cGold}), "Count")
        .label.SetText("5");

    Caption(card, "terms");
    Spacer(card, 0);
    // Switched off so that the picture also holds a button in its disabled state.
    PrimaryButton(card, "Collect", "collect").SetInteractable(false);
    TextButton(card, "Later", "later");
}

class UiLook : public UiFixture {
protected:
    UiLook() {
        runtime.Get<TextSource>().Bind([](const std::string& key) { return cWords.at(key); });
    }

    // Steps frames before the screenshot so that layout and drawing catch up with what the test
    // just changed. The shot is kept for Shows whether or not a folder is set. The width goes into
    // the file name, so the same screen taken at two scales gives two files.
    void Shoot(const std::string& name) {
        Testing::StepFrames();
        _shot = runtime.Get<Renderer>().Screenshot();
        if (const char* folder = std::getenv("TINDRA_SHOTS")) {
            std::ofstream(fmt::format("{}/{}_{}.png", folder, name, _shot.Width()), std::ios::binary)
                << EncodePng(_shot);
        }
    }

    // Whether the last shot has a colour at the given fractions of an object's rectangle.
    bool Shows(const char* name, Vec2 fraction, const Color& expected) const {
        // The rectangle is read from the present layout but the pixel from the last shot, so a
        // resize or a change of layout needs a new Shoot before this is called. The name must
        // exist, as the result of FindChild is dereferenced unchecked.
        const Color found = _shot.Pixel(RectOf(*screen.FindChild(name)).At(fraction)).ToColor();
        // Compares by distance over red, green and blue and leaves alpha out. The limit forgives
        // rounding and slight blending: 4 steps of 255 off in all three channels is about 0.027
        // and passes, 5 steps is about 0.034 and fails.
        return glm::length(Vec4(found.r - expected.r, found.g - expected.g, found.b - expected.b, 0)) < 0.03f;
    }

private:
    Bitmap _shot;
};

TEST_F(UiLook, ScreensAreTheSameAtAnyScale) {
    BuildLibrary(screen);
    for (const int scale : {1, 3}) {
        SCOPED_TRACE(scale);
        // The same objects are laid out again in a window one and three times the canvas size.
        // Sample points are fractions of a rectangle, so they need no change with the scale.
        ResizeWindow(Vec2i(Theme::cPhoneCanvas) * scale);
        Shoot("library");
        EXPECT_TRUE(Shows("all", {0.15f, 0.5f}, Theme::cInk));
        // A point right in the corner lies outside the chip's rounding, so the page must show
        // there.
        EXPECT_TRUE(Shows("all", {0.02f, 0.02f}, Theme::cPage));
        EXPECT_TRUE(Shows("Bar", {0.5f, 0.5f}, Theme::cCard));

        BuildReward(screen);
        Shoot("reward");
        EXPECT_TRUE(Shows("Double", {0.1f, 0.5f}, Theme::cAccent));
        // The popup dims what is behind it: the expected colour is the bar's own, blended towards
        // the dimmer by the dimmer's alpha.
        EXPECT_TRUE(Shows("Bar", {0.5f, 0.5f}, Lerp(Theme::cCard, Theme::cDimmer, Theme::cDimmer.a)));
        // Without this the second pass would photograph the library under an old popup, and then
        // put two dimmers over the bar.
        screen.FindChild("Reward")->Destroy();
    }
}

TEST_F(UiLook, ControlsAndACutoutOnATablet) {
    ResizeWindow({768, 1024});
    BuildLibrary(screen);
    auto& mask = Layer(screen, "Mask").Add<CutoutMask>(Theme::cDimmer, Theme::cCardCorners);
    mask.SetFitTarget(screen.FindChild("Pack"));
    Shoot("cutout");
    // The counter lies within Pack, the cutout's target, so it keeps its full colour, while the
    // bar outside the hole must not.
    EXPECT_TRUE(Shows("Progress", {0.5f, 0.08f}, Theme::cCard));
    EXPECT_FALSE(Shows("Bar", {0.5f, 0.5f}, Theme::cCard));

    // The mask covers the whole screen, so it has to go before colours of the settings popup can
    // be compared undimmed.
    Hidden(mask);
    BuildSettings(screen);
    Shoot("settings");
    EXPECT_TRUE(Shows("Switch", {0.2f, 0.5f}, Theme::cAccent));
    EXPECT_TRUE(Shows("Ring", {0.96f, 0.5f}, Theme::cAccent));
    EXPECT_TRUE(Shows("Ring", {0.04f, 0.55f}, Theme::cCard));
    // Runs over the library's labels as well as those of the popup, so a text that outgrows its
    // box in either one fails here.
    for (Text* label : screen.FindAllInChildren<Text>()) EXPECT_FALSE(label->GetLayout().IsTruncated());
}

TEST_F(UiLook, AThousandImagesAndLabelsTakeAHandfulOfDrawCalls) {
    TextureAtlas atlas(PixelFormat::Rgba, 64);
    // Both sprites come from one atlas and so share a texture. Cells alternate between them, which
    // would break the batch at each cell if they were separate textures.
    const Sprite sprites[] = {atlas.Add(Bitmap({8, 8}, PixelFormat::Rgba, Theme::cRose)),
                              atlas.Add(Bitmap({8, 8}, PixelFormat::Rgba, Theme::cGold))};
    auto& grid = Dock(screen.AddChild("Grid"), Edge::Top);
    grid.Add<GridLayout>(GridLayoutSettings{.columns = 25});
    for (int cell = 0; cell < 1000; ++cell) {
        auto& image = Panel(grid, "Cell", {.corners = 3, .sprite = sprites[cell % 2]});
        // The remainder keeps each label to a single digit, hence one glyph and one quad. With
        // 1000 panels that makes exactly the 2000 quads expected below; a two-digit label would
        // add another.
        Label(image, "Number", Theme::cSmall).SetText(std::to_string(cell % 10));
    }
    Testing::StepFrames();

    const DrawList list = runtime.Get<Renderer>().Record();
    EXPECT_EQ(list.Quads().size(), 2000);
    EXPECT_LE(list.DrawCalls(), 3);
}

}  // namespace
}  // namespace Engine
