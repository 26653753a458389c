/*
 * Builds the view of the pointing finger: a layer with one finger for each site, each holding a
 * hand that taps without end. AddFinger makes the figures, and the view component receives them
 * keyed by site.
 */
#include "engine/ui/blocks/blocks.h"
#include "ui/animations/transform_animations.h"
#include "ui/tutorial/finger/tutorial_finger_view.h"
#include "ui/tutorial/tutorial_figures.h"

namespace Orvane {

using namespace Engine;

namespace {

constexpr float cTapTravel = 14;
constexpr Seconds cTapDuration = 0.45s;

// The hand draws back from its target and comes at it again, over and over.
Object* AddFinger(Object& view, const char* name, float degrees, bool isLeftHand = false) {
    Object& finger = view.AddChild(name);
    // The turn is on the finger and the travel on the hand inside it, so one tween serves every
    // direction. At 180 degrees the drawn-back offset (0, -14) becomes (0, 14) in the view.
    finger.GetTransform().SetRotation(degrees);
    Object& hand = HandFigure(finger);
    if (isLeftHand) hand.GetTransform().SetScale({-1, 1});
    hand.Add<RectTransformAnchoredPositionAnimation>(
        hand.GetTransform(),
        TweenValues<Vec2>{
            {0, -cTapTravel}, {0, 0}, {cTapDuration, Ease::InOutSine, cEndlessCycles, CycleMode::Yoyo}},
        PlayOptions{.autoPlayOnEnable = true});
    return &finger;
}

}  // namespace

Object& BuildTutorialFinger(Object& parent) {
    using enum FingerSite;
    Object& view = Layer(parent, TutorialFingerView::cTemplateName);
    // The fingers are arguments of this call, so all five exist below the view before the
    // component is constructed.
    view.Add<TutorialFingerView>(TutorialFingerView::Fingers{{Default, AddFinger(view, "Default", 30)},
                                                             {Top, AddFinger(view, "Top", 180)},
                                                             {Bottom, AddFinger(view, "Bottom", 0)},
                                                             {Left, AddFinger(view, "Left", -90)},
                                                             {Right, AddFinger(view, "Right", 90, true)}});
    return view;
}

}  // namespace Orvane
