// The parts that the explore tab and the screens behind it are laid out from.
#pragma once

#include <string>

#include "engine/ui/blocks/blocks.h"
#include "game/shared/scroller/page_scroll_controller.h"
#include "game/shared/views/view_frames.h"

namespace Tindra {

constexpr float cSectionTitleHeight = 44;

struct SectionTitle {
    Engine::Text& title;
    Engine::Button& seeAll;
    Engine::Text& seeAllText;
    Engine::Icon& arrow;
};

// A title with a "See all" button, along the parent's top edge and that far below it.
SectionTitle BuildSectionTitle(Engine::Object& parent, float top);

// A list that scrolls sideways, placed likewise. Its cells have the given height, and room for their shadows.
Engine::RecyclingList& BuildCellRow(Engine::Object& parent, std::string name, float top, float height);

struct GridScreen {
    ScreenParts screen;
    // For the page and its header.
    Engine::ScrollView& area;
};

// A screen that covers the active tab, and ends above the tab bar.
GridScreen BuildGridScreen(Engine::Object& parent, const std::string& titleKey);

// For a page whose header is too low to hide cells that leave early.
PageSettings GridScreenPage(std::string dataCell = MetaTemplates::cMatch);

}  // namespace Tindra
