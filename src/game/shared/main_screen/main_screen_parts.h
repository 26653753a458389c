// The names of the main screen's tabs and templates, and the room that its frame leaves them.
#pragma once

namespace Tindra {

// A tab covers the window above the tab bar, and the opaque top header covers this much of the tab.
constexpr float cTopHeaderHeight = 64;
constexpr float cTabBarHeight = 64;

namespace FeatureTabKeys {
constexpr const char* cGallery = "gallery";
constexpr const char* cExplore = "explore";
constexpr const char* cCritterHunt = "hog_meta";
constexpr const char* cMyWorks = "my_work";
}  // namespace FeatureTabKeys

namespace MetaTemplates {

// The root of a tab carries its `UIFeatureTab`; the scene stretches it, and finds the `IDataLinked` and
// `MetaElementState` components on it and below it. A tab without a template gets no button.
constexpr const char* cGalleryTab = "Tab - Gallery";
constexpr const char* cExploreTab = "Tab - Explore";
constexpr const char* cCritterHuntTab = "Tab - Critter Hunt";
constexpr const char* cMyWorksTab = "Tab - My Works";

// Stretched over a slot as wide as the page, above the gallery's categories.
constexpr const char* cNewsHeader = "News Header";
constexpr float cNewsHeight = 132;
// A panel of the news header, with a `UINewsTab` on its root.
constexpr const char* cCritterHuntNewsTab = "News Tab - Critter Hunt";

constexpr const char* cMatch = "Match";
constexpr const char* cMotivationButton = "MotivationButton";
constexpr const char* cCalendarLight = "Calendar Light";
constexpr const char* cCategoryTab = "Category Tab";
constexpr const char* cEmptyCell = "Empty Cell";
constexpr const char* cHeaderCell = "Header Cell";
constexpr const char* cFooterCell = "Footer Cell";

}  // namespace MetaTemplates

}  // namespace Tindra
