/*
 * Builds the three settings sheets on one shared frame: a backdrop, a slider, and a card with a
 * grip, a title, a content area and a closing button. Each public builder asks for the frame with
 * its own name, title and height, fills the content and returns the root. The popup's slide is
 * given the slider, while a drag moves the sheet inside it, so the two work on different
 * transforms.
 */
#include "engine/ui/blocks/blocks.h"
#include "engine/ui/popup/container_looks.h"
#include "engine/ui/popup/popup.h"
#include "game/library/settings/bottom_sheet.h"
#include "game/library/settings/sheet_contents.h"
#include "game/library/widgets/bind_click.h"
#include "game/shared/settings/shading_selector.h"
#include "ui/canvas/ui_tindra_canvas_controller.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr Vec2 cGripSize{40, 5};
// These are full card heights. The sheet's `maxY` is half of each, such as 122 for 244.
constexpr float cShadingHeight = 244;
constexpr float cDarkModeHeight = 290;
constexpr float cClearCacheHeight = 270;

// The builders put their own controls into `content` and hand `root` back to their caller.
struct SheetParts {
    Object& root;
    // Between the title and the button that closes the sheet.
    Object& content;
};

SheetParts BuildSheet(Object& parent, std::string name, const std::string& titleKey, float height) {
    Object& root = Layer(parent, std::move(name));
    Backdrop(root, Theme::cDimmer);
    // The last inset keeps the banner's height free below the slider.
    Object& slider = Stretch(root.AddChild("Slider"), {0, 0, 0, UITindraCanvasController::BannerHeight()});

    const float maxY = height / 2;
    // The sheet starts at its open position, `maxY` above the bottom, so a height of 244 gives a
    // rectangle 122 high that stands at 122.
    Object& sheet = Dock(WithHeight(slider.AddChild("Sheet"), maxY), Edge::Bottom, {0, 0, 0, maxY});
    // Twice as high as the sheet and docked to its top, the card reaches down to the slider's
    // lower edge while the sheet is open: 122 + 122 - 244 = 0.
    Object& card = Dock(Column(sheet, "Card",
                               {.height = height,
                                .padding = Padding(Theme::cPopupPadding, Theme::cGap, Theme::cPopupPadding,
                                                   Theme::cPopupPadding),
                                .color = Theme::cCard,
                                .corners = Corners(Theme::cPopupCorners, Theme::cPopupCorners, 0, 0)}),
                        Edge::Top);
    Sized(Panel(card, "Grip", {.color = Theme::cLine, .corners = Theme::cRound}), cGripSize);
    Subheading(card, titleKey);
    Object& content = Grow(Column(card, "Content", {.justify = Justify::Center}));
    Button& done = PrimaryButton(card, "Done", "settings_done");

    // An offset of the full card height is just enough to carry an open card past the slider's
    // lower edge.
    root.Add<UIContainer>(ContainerLooks::Slide(slider.GetTransform(), {0, -height}));
    // The popup has to exist before the `BottomSheet`, which keeps a reference to it and hides it
    // when the sheet is dragged away.
    auto& popup = root.Add<Popup>(Popup::Refs{.card = card, .buttons = {&done}});
    popup.Closing() = {.onBack = true, .onOverlay = true};
    sheet.Add<BottomSheet>(popup, maxY);
    return {root, content};
}

}  // namespace

Object& BuildShadingSheet(Object& parent) {
    const SheetParts sheet =
        BuildSheet(parent, BottomSheetController::cShading, "settings_shading", cShadingHeight);
    Caption(sheet.content, "settings_shading_hint");
    Row(sheet.content, "Shadings", {.gap = Theme::cCardPadding, .justify = Justify::Center})
        .Add<ShadingSelectorMeta>();
    return sheet.root;
}

Object& BuildDarkModeSheet(Object& parent) {
    const SheetParts sheet =
        BuildSheet(parent, BottomSheetController::cDarkMode, "settings_dark_mode", cDarkModeHeight);
    Object& options = Column(sheet.content, "Options", {.gap = 0});
    auto& group = options.Add<ToggleGroup>();
    // The rows follow the order of the keys, because the group's active index is what gets stored
    // and later picks a key again.
    for (const char* key : DarkModeSetting::cOptionKeys) ChoiceRow(options, key, key);
    options.Add<DarkModeSetting>(group);
    return sheet.root;
}

Object& BuildClearCacheSheet(Object& parent) {
    const SheetParts sheet =
        BuildSheet(parent, BottomSheetController::cClearCache, "settings_cache", cClearCacheHeight);
    auto& setting = sheet.content.Add<CacheClearSetting>();
    BindClick(SecondaryButton(sheet.content, "Progress", "settings_cache_progress"), setting,
              &CacheClearSetting::ClearMatchesProgress);
    BindClick(SecondaryButton(sheet.content, "Downloads", "settings_cache_downloads"), setting,
              &CacheClearSetting::ClearDownloadedBundles);
    return sheet.root;
}

}  // namespace Tindra
