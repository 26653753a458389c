/*
 * Lays out short texts and checks line counts, sizes and glyphs. Many box widths are measured with
 * WidthOf instead of written as numbers, so that line breaks do not hang on exact font metrics.
 * Later tests cover tags, link rectangles and font coverage, and the last one feeds in random
 * scraps of markup.
 */
#include "engine/text/text_layout.h"

#include <random>

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/text/icons.h"

namespace Engine {
namespace {

constexpr float cAny = TextLayout::cUnbounded;

float WidthOf(std::string_view text, const TextStyle& style = {}) {
    return TextLayout(text, style).Size().x;
}

TEST(TextLayout, BreaksLines) {
    const float word = WidthOf("paint");
    // Spaces at a break take no width, so three words fit a box one word wide. A carriage return
    // with its line feed is one break, and the second line feed leaves an empty line, which makes
    // four with the br tag. A line may break after a hyphen, and a word wider than the box is
    // split.
    const struct {
        const char* text;
        float width;
        int lines;
    } cases[] = {{"", 100, 0},
                 {"paint paint  paint", word, 3},
                 {"paint paint", WidthOf("paint paint"), 1},
                 {"paint\r\n\npaint<br>paint", cAny, 4},
                 {"paint-paint", WidthOf("paint-pa"), 2},
                 {"paintpaintpaint", word * 1.1f, 3}};
    for (const auto& [text, width, lines] : cases) {
        const TextLayout layout(text, {}, {width, cAny});
        EXPECT_EQ(layout.LineCount(), lines) << text;
        EXPECT_LE(layout.Size().x, width + 0.01f) << text;
    }
    // A box without width still takes one glyph per line.
    EXPECT_EQ(TextLayout("abc", {}, {0, 0}).LineCount(), 3);
}

TEST(TextLayout, ShrinksBeforeItCutsAndNeverSplitsAWordToStayLarge) {
    const TextStyle style{.size = 20, .minSize = 10, .ellipsis = true};
    const TextLayout shrunk("Herausforderung", style, {WidthOf("Herausforderung", {.size = 15}), 100});
    EXPECT_EQ(shrunk.FontSize(), 15);
    EXPECT_EQ(shrunk.LineCount(), 1);
    EXPECT_FALSE(shrunk.IsTruncated());

    // Even at the minimum size of 10 the box holds only two lines, so the text is cut and ends in
    // an ellipsis.
    const TextLayout cut("Far too many words for a box as small as this one is", style, {70, 27});
    EXPECT_EQ(cut.FontSize(), 10);
    EXPECT_EQ(cut.LineCount(), 2);
    EXPECT_LE(cut.Size().x, 70);
    EXPECT_EQ(cut.Glyphs().back().index, TextLayout("…", {}).Glyphs().front().index);
}

TEST(TextLayout, ObeysTags) {
    DefineTextSprite("test_coin", {"star", Color::Hex(0xFFB020)});
    const TextLayout layout(R"(a<color=#639B83><b>b</b></color><size=50%>c</size><smallcaps>d</smallcaps>)"
                            R"(<sprite name="test_coin"><sprite name="test_coin" tint=1>)",
                            {});
    const auto& glyphs = layout.Glyphs();
    ASSERT_EQ(glyphs.size(), 6U);
    EXPECT_EQ(glyphs[1].font, Font::Bold);
    EXPECT_EQ(glyphs[1].color, Color::Hex(0x639B83));
    // Half of the default size of 16.
    EXPECT_EQ(glyphs[2].size, 8);
    EXPECT_EQ(glyphs[3].index, TextLayout("D", {}).Glyphs().front().index);
    EXPECT_EQ(glyphs[4].color, Color::Hex(0xFFB020));
    EXPECT_EQ(glyphs[5].font, Font::Icons);
    EXPECT_FALSE(glyphs[5].color);
    // Known tags vanish, even a surplus closing one, while malformed tags and stray angle brackets
    // stay as text.
    EXPECT_EQ(PlainText("1 < 2 <b>> 0</b></b> <size=nan><color=x><"), "1 < 2 > 0 <size=nan><color=x><");
}

TEST(TextLayout, ALinkHasARectangleOnEachLine) {
    const Rect box{{100, 0}, {100 + WidthOf("Read our terms"), 100}};
    const auto links = TextLayout(R"(Read <link="terms">our <b>t</b>e of use</link>.)",
                                  {.verticalAlign = VerticalAlign::Top, .lineHeight = 1}, box.Size())
                           .Links(box);
    ASSERT_EQ(links.size(), 2U);
    EXPECT_EQ(links[0].id, "terms");
    // The link begins at "our". The bold letter inside it must not split the rectangle of this
    // line in two.
    EXPECT_NEAR(links[0].rect.min.x, 100 + WidthOf("Read our") - WidthOf("our"), 1);
    // One line of 16 below the first, which spans 84 to 100.
    EXPECT_EQ(links[1].rect, (Rect{{100, 68}, {links[1].rect.max.x, 84}}));
}

TEST(TextLayout, HasGlyphsForEveryLanguage) {
    for (const Font font : {Font::Body, Font::Bold, Font::Heading}) {
        const TextLayout layout("ЁёЖщ ßÄ ñ¿¡ łŻę ãç ğŞİı œ«» ệẫữĐỷ ∞…–’€×№\u00A0\u202F", {.font = font});
        // By convention, index 0 is a font's glyph for missing characters.
        for (const PlacedGlyph& glyph : layout.Glyphs()) EXPECT_NE(glyph.index, 0U) << glyph.position.x;
    }
    EXPECT_TRUE(HasIcon("chevron-left"));
    EXPECT_FALSE(HasIcon("no-such-icon"));
}

TEST(TextLayout, SurvivesAnyText) {
    // Includes invalid UTF-8, a lone combining accent and a zero byte, which needs the count
    // constructor because a literal would give an empty string.
    const std::vector<std::string> pieces{
        "<",    ">",        "</b>",     "<b>",         "<size=",
        "900",  "-",        "%",        "\"",          "<link=",
        "\n",   "\xFF",     "\xCC\x81", " ",           "<sprite name=",
        "star", "<color=#", "</size>",  "<smallcaps>", std::string(1, '\0')};
    // A fixed seed gives the same texts in each run, so a failure can be repeated.
    std::minstd_rand random(1);
    DrawList list({100, 100});
    for (int round = 0; round < 500; ++round) {
        std::string text;
        for (int i = 0; i < 12; ++i) text += pieces[random() % pieces.size()];
        const TextLayout layout(text, {.minSize = 14, .ellipsis = true}, Vec2(random() % 60, random() % 60));
        layout.Draw(list, {}, {{0, 0}, {100, 100}}, Color::Black());
        EXPECT_TRUE(std::isfinite(layout.Size().x));
    }
}

}  // namespace
}  // namespace Engine
