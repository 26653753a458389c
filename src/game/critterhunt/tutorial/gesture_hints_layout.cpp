/*
 * Builds the looping hand hints for a drag and a pinch. Each builder adds a named root under the
 * parent, gives it a canvas of its own and draws one or two strokes on it. A stroke is a touch
 * mark that an animation moves back and forth, with the hand as its child so that both travel
 * together.
 */
#include "engine/ui/blocks/blocks.h"
#include "frame/scenes/sort_orders.h"
#include "game/critterhunt/tutorial/gesture_hints.h"
#include "ui/animations/transform_animations.h"
#include "ui/tutorial/tutorial_figures.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

constexpr float cTouchSize = 38;
constexpr float cHandTilt = 25;
// One way only: the yoyo cycle takes as long again to return, so a full round lasts 1.8 seconds.
constexpr Seconds cStrokeDuration = 0.9s;

// The canvas is a child, since whoever places the hint sets its root's position.
Object& AddCanvas(Object& hint) {
    Object& canvas = hint.AddChild("Canvas");
    ScreenCanvas(canvas, SortOrders::cScene);
    // Lets touches through to what lies beneath, so the player can make the gesture while the hint
    // plays.
    canvas.Add<CanvasGroup>().SetBlocksRaycasts(false);
    return canvas;
}

// A touch mark that goes to and fro, with a hand on it.
Object& AddStroke(Object& canvas, Vec2 from, Vec2 to, float handDegrees) {
    Image& touch = Panel(canvas, "Touch",
                         {.color = Theme::cAccent.WithAlpha(0.55f),
                          .corners = Theme::cRound,
                          .border = {.width = 3, .color = Theme::cOnColor}});
    Sized(touch, Vec2(cTouchSize));
    touch.GetObject().Add<RectTransformAnchoredPositionAnimation>(
        touch.GetTransform(),
        TweenValues<Vec2>{from, to, {cStrokeDuration, Ease::InOutSine, cEndlessCycles, CycleMode::Yoyo}},
        PlayOptions{.autoPlayOnEnable = true});
    Object& hand = HandFigure(touch);
    hand.GetTransform().SetRotation(handDegrees);
    // The hand is returned rather than the mark, so that the pinch can mirror it alone.
    return hand;
}

}  // namespace

Object& BuildSwipeHint(Object& parent) {
    Object& hint = parent.AddChild(GestureHints::cSwipe);
    // Moves 150 units to the left, from x 70 to x -80, at a constant height.
    AddStroke(AddCanvas(hint), {70, -90}, {-80, -90}, cHandTilt);
    return hint;
}

Object& BuildPinchHint(Object& parent) {
    Object& hint = parent.AddChild(GestureHints::cPinch);
    Object& canvas = AddCanvas(hint);
    // The two strokes are opposite each other about the centre. Each mark starts 26 units from it
    // and ends about 92 away, so the gap opens from 52 to about 184 and closes again.
    AddStroke(canvas, {24, 10}, {80, 45}, cHandTilt);
    // The negative x scale together with the opposite tilt makes this hand the mirror image of the
    // first.
    AddStroke(canvas, {-24, -10}, {-80, -45}, -cHandTilt).GetTransform().SetScale({-1, 1});
    return hint;
}

}  // namespace Tindra
