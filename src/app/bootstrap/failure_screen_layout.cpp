/*
 * Lays out a popup with a symbol, a title, a text and a quit button on a canvas with a sort order
 * of its own.
 */
#include "app/bootstrap/failure_screen.h"
#include "engine/core/runtime.h"
#include "engine/ui/blocks/blocks.h"
#include "frame/scenes/sort_orders.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cSymbolSize = 56;

}  // namespace

Object& BuildFailureScreen(Object& parent) {
    Object& screen = parent.AddChild("FailureScreen");
    screen.KeepAcrossScenes();
    ScreenCanvas(screen, Orvane::SortOrders::cFailureScreen);

    const auto popup = PopupFrame(screen, "Failure");
    popup.dimmer.SetColor(Theme::cDusk);
    Hug(Symbol(popup.card, "emoticon-sad", Theme::cAccent, cSymbolSize));
    Heading(popup.card, "start_failed_title");
    Caption(popup.card, "start_failed_body");
    auto& quit = PrimaryButton(popup.card, "Quit", "start_failed_quit");
    // The button itself keeps the subscription to its click, so the handler lasts as long as the
    // button.
    quit.Keep(quit.OnClick.Subscribe([] { Runtime::Current().RequestQuit(); }));
    return screen;
}

}  // namespace Tindra
