// A translation or a name from the server: its placeholders, its tags, and the setting of it.
#include "data/localization/composite_format.h"
#include "data/localization/localization_utils.h"
#include "engine/core/runtime.h"
#include "engine/text/text_layout.h"
#include "fuzz/entrance.h"

namespace Fuzz {
namespace {

using namespace Engine;

// Shared by all entrances. Together they hold nested tags, attributes, scripts of both directions,
// joined emoji, a combining accent, a soft hyphen and both styles of placeholder.
const std::vector<std::string> cSamples{
    "<b>Bold</b> <color=#E85D8A80>rose <size=80%>small</size></color><br><size=24>large</size>",
    R"(<link="terms"><smallcaps>Straße</smallcaps> of use</link> <sprite name="star" tint=1>)",
    "Привет, thế giới!\n日本語 العربية 👩‍👩‍👧 e\u0301 soft\u00ADhyphen",
    "{0} of {1:D2} {{all}} %i %02i %s",
};

Entrance Setting(TextStyle style, Vec2 box) {
    // Asking for the links makes the layout work out their places too, not only break the lines.
    // Nothing is tolerated here, so any exception is a finding.
    return {cSamples,
            [=](std::string_view text) { TextLayout(text, style, box).Links({{0, 0}, {200, 60}}); }};
}

}  // namespace

std::vector<Entrance> MakeEntrances() {
    // Made once, before any text is set, and left in place until the process ends.
    [[maybe_unused]] static auto* const runtime = new Runtime;
    return {
        {cSamples, PlainText},
        Setting({}, Vec2(TextLayout::cUnbounded)),
        Setting({.align = TextAlign::Center, .minSize = 8, .ellipsis = true}, {120, 40}),
        Setting({.font = Font::Heading, .wraps = false, .ellipsis = true}, {30, 10}),
        {cSamples,
         [](std::string_view text) {
             // There are four arguments of different kinds, so an index of 4 or more has nothing
             // to stand for it.
             Orvane::CompositeFormat(Orvane::LocalizationUtils::ConvertFormatters(text),
                                     {-7, 3, "name", 0.5});
         }},
    };
}

}  // namespace Fuzz
