/*
 * Enables a screen's canvas and refreshes its widgets before the show, and disables the canvas
 * after the hide.
 */
#include "ui/elements/ui_screen.h"

#include "engine/ui/canvas.h"

namespace Orvane {

using namespace Engine;

Task<> UIScreen::ShowAsync(CancellationToken token) {
    GetObject().Get<Canvas>().SetEnabled(true);
    Widgets().RefreshWidgets();
    co_await UIElement::ShowAsync(token);
}

Task<> UIScreen::Hide(CancellationToken token) {
    // The turn this hide will have once the base has advanced it. A different value after the
    // await means that something newer has begun, so the canvas is left alone.
    const unsigned turn = Turn() + 1;
    co_await UIElement::Hide(token);
    if (turn == Turn()) GetObject().Get<Canvas>().SetEnabled(false);
}

}  // namespace Orvane
