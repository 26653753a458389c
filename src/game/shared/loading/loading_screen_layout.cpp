/*
 * Assembles the start-up screen in code: a brand block around the emblem in the centre, and a
 * footer at the bottom with a connection card, a server notice, the progress bar and the version.
 * Widgets are made first and then handed by reference to the components that drive them, so a
 * component has to come after what it refers to. The card and the notice start hidden and are left
 * to their components to reveal.
 */
#include "engine/ui/blocks/blocks.h"
#include "engine/ui/canvas_group.h"
#include "frame/scenes/sort_orders.h"
#include "game/shared/loading/bootstrap_connection_problem_panel.h"
#include "game/shared/loading/bootstrap_fake_progress.h"
#include "game/shared/loading/emblem_layout.h"
#include "game/shared/loading/loading_screen.h"
#include "game/shared/loading/server_wait_notice.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cEmblemSide = 128;
constexpr float cTitleSize = 44;
constexpr float cBrandRise = 90;
constexpr float cBarWidth = 220;
constexpr float cBarHeight = 10;
constexpr float cFooterInset = 56;

void BuildBrand(Object& screen) {
    auto& brand = Column(screen, "Brand", {.gap = Theme::cSmallGap, .align = Align::Center});
    auto& tile = Card(brand, "Tile",
                      {.padding = Theme::cPopupPadding,
                       .align = Align::Center,
                       .corners = Theme::cPopupCorners * 1.5f,
                       .shadow = Theme::cDeepShadow});
    BuildEmblem(tile, cEmblemSide);
    Spacer(brand, Theme::cGap);
    Heading(brand, "game_title", {.color = Theme::cOnColor, .size = cTitleSize});
    Body(brand, "loading_tagline", {.color = Theme::cOnColor});
    // Pinned as one block, so emblem, title and tagline move together when cBrandRise changes.
    Pin(brand, Anchor::Center, {0, cBrandRise});
}

// Returns the column, so a caller can add to it, as is done with the reconnect button, and can
// switch title and body together as one object.
Object& BuildNotice(Object& card, std::string name, const std::string& title, const std::string& body) {
    auto& notice = Column(card, std::move(name), {.gap = Theme::cGap});
    Subheading(notice, title);
    Caption(notice, body);
    return notice;
}

void BuildConnectionProblemPanel(Object& footer) {
    auto& card =
        Card(footer, "Connection problem", {.width = Theme::cPopupWidth, .corners = Theme::cPopupCorners});
    auto& lost =
        BuildNotice(card, "No connection", "connection_no_internet_title", "connection_no_internet_body");
    auto& back = BuildNotice(card, "Back online", "connection_restored_title", "connection_restored_body");
    auto& reconnect = PrimaryButton(back, "Reconnect", "connection_reconnect", {.icon = "refresh"});
    // Both messages live in the one hidden card, and the component sits on the footer, outside
    // what it switches.
    footer.Add<BootstrapConnectionProblemPanel>(
        BootstrapConnectionProblemPanel::Refs{.content = Hidden(card),
                                              .noConnectionHandler = lost,
                                              .waitingForActionHandler = back,
                                              .actionButton = reconnect});
}

}  // namespace

LoadingScreen& BuildLoadingScreen(Object& parent) {
    Object& screen = parent.AddChild("LoadingScreen");
    ScreenCanvas(screen, Orvane::SortOrders::cLoadingScreen);
    Backdrop(screen, Theme::cAccent).SetGradient(Gradient{.to = Theme::cRose, .degrees = -70});
    BuildBrand(screen);

    auto& footer = Column(screen, "Footer", {.gap = Theme::cCardPadding, .align = Align::Center});
    BuildConnectionProblemPanel(footer);
    // The panel speaks for the other states.
    using enum Orvane::ConnectionState;
    Text& notice = Caption(footer, "loading_waiting_for_server", {.color = Theme::cOnColor});
    // Placed on the footer because the component switches the line on and off; on the line itself
    // it would go inactive along with it.
    footer.Add<ServerWaitNotice>(Hidden(notice).GetObject(),
                                 std::vector{EstablishingConnectionWithServer, ConnectedToServer});
    auto& bar = ProgressBar(
        footer, "Loading progress",
        {.width = cBarWidth, .height = cBarHeight, .color = Theme::cOnColor, .trackColor = Theme::cGlass});
    auto& version = Label(footer, "Version", Theme::cSmall, {.color = Theme::cOnColor});
    Pin(footer, Anchor::Bottom, {0, cFooterInset});

    // Braced initialisers run in order, so the fake progress and then the canvas group are added
    // before LoadingScreen, which keeps references to them.
    return screen.Add<LoadingScreen>(
        LoadingScreen::Refs{.fakeProgress = screen.Add<BootstrapFakeProgress>(bar),
                            .version = version,
                            .canvasGroup = screen.Add<CanvasGroup>()});
}

}  // namespace Tindra
