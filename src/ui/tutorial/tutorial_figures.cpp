/*
 * Draws both figures from tables of Blob rows, each of which Draw turns into one panel under the
 * figure's object. Later panels lie over earlier ones, so the order of rows and of loops is part
 * of the picture. The guide takes a single pass, while the hand needs its outlines first.
 */
#include "ui/tutorial/tutorial_figures.h"

#include "engine/ui/blocks/blocks.h"

namespace Orvane {

using namespace Engine;

namespace {

// The defaults give an upright shape in the card's colour, so a row names what differs from that.
struct Blob {
    Vec2 center;
    Vec2 size;
    Color color = Theme::cCard;
    float degrees = 0;
    float corners = Theme::cRound;
};

constexpr Vec2 cGuideSize{60, 66};
constexpr float cHandOutline = 2.5f;

// From back to front.
constexpr Blob cGuide[] = {
    {{-18, 22}, {15, 19}, Theme::cDeepAccent, 28, 4},  // Ears.
    {{18, 22}, {15, 19}, Theme::cDeepAccent, -28, 4},
    {{-9, -30}, {12, 7}, Theme::cGold},  // Feet.
    {{9, -30}, {12, 7}, Theme::cGold},
    {{0, -1}, {54, 58}, Theme::cAccent, 0, 25},  // Body, belly and wings.
    {{0, -16}, {30, 24}, Theme::cLightAccent},
    {{-24, -11}, {11, 28}, Theme::cDeepAccent, 12},
    {{24, -11}, {11, 28}, Theme::cDeepAccent, -12},
    {{0, -2}, {10, 10}, Theme::cGold, 45, 2},  // Beak.
    {{-11, 9}, {23, 23}},                      // Eyes.
    {{11, 9}, {23, 23}},
    {{-9.5f, 8.5f}, {11, 11}, Theme::cInk},
    {{9.5f, 8.5f}, {11, 11}, Theme::cInk},
    {{-7.5f, 10.5f}, {4, 4}},
    {{11.5f, 10.5f}, {4, 4}},
};

// The finger's centre is at -22 and its height is 44, so its tip is at -22 + 22 = 0, the object's
// position. Moving this row moves the point that the hand shows.
constexpr Blob cHand[] = {
    {{0, -22}, {13, 44}},   // The finger that points.
    {{12, -34}, {12, 24}},  // The three that are bent.
    {{23, -37}, {12, 24}},
    {{33, -41}, {11, 24}},
    {{-10, -48}, {13, 32}, Theme::cCard, 38},  // Thumb and palm.
    {{16, -51}, {45, 34}, Theme::cCard, 0, 14},
};
// Short lines over the seams where fingers overlap: the second ends at x = 18 and the third begins
// at 17, so their crease is at 17.5.
constexpr Blob cCreases[] = {
    {{6.5f, -28}, {2, 14}, Theme::cInk},
    {{17.5f, -31}, {2, 10}, Theme::cInk},
    {{28.5f, -34}, {2, 9}, Theme::cInk},
};
constexpr Blob cCuff{{16, -71}, {38, 11}, Theme::cAccent, 0, 4};

Image& Draw(Object& figure, const Blob& blob) {
    Image& image = Panel(figure, "Shape", {.color = blob.color, .corners = blob.corners});
    // The figure must not catch the taps meant for what is under it.
    image.SetRaycastTarget(false);
    image.GetTransform().SetSize(blob.size);
    image.GetTransform().SetAnchoredPosition(blob.center);
    image.GetTransform().SetRotation(blob.degrees);
    return image;
}

// Adds the border on both sides: a finger of 13 by 44 gets an outline of 18 by 49. The corners
// grow by the same 2.5, which keeps the border even around the bends.
Blob OutlineOf(const Blob& blob) {
    return {blob.center, blob.size + 2 * cHandOutline, Theme::cInk, blob.degrees,
            blob.corners + cHandOutline};
}

}  // namespace

Object& GuideFigure(Node parent) {
    Object& guide = Sized(parent->AddChild("Guide"), cGuideSize);
    for (const Blob& blob : cGuide) Draw(guide, blob);
    return guide;
}

Object& HandFigure(Node parent) {
    Object& hand = parent->AddChild("Hand");
    // All outlines go down before the first fill, so the fills hide the borders inside the hand
    // and leave one line around it.
    for (const Blob& blob : cHand) Draw(hand, OutlineOf(blob)).SetShadow(Theme::cSoftShadow);
    for (const Blob& blob : cHand) Draw(hand, blob);
    for (const Blob& blob : cCreases) Draw(hand, blob);
    Draw(hand, OutlineOf(cCuff));
    Draw(hand, cCuff);
    return hand;
}

}  // namespace Orvane
