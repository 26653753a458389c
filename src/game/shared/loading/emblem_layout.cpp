/*
 * Builds the emblem from UI panels: a ring of petals, some with a number, around a round heart.
 * Every measure is a share of the side, so the drawing keeps its proportions at any size.
 */
#include "game/shared/loading/emblem_layout.h"

#include "engine/ui/blocks/blocks.h"

namespace Tindra {
namespace {

using namespace Engine;

// Clockwise from the top. A petal with a number is still to be coloured.
struct Petal {
    Color color;
    const char* number = nullptr;
};
constexpr Petal cPetals[] = {
    {Theme::cAccent}, {Theme::cRose},      {Theme::cGreen},           {Theme::cAccent},
    {Theme::cRose},   {Theme::cCard, "3"}, {Theme::cSoftAccent, "1"}, {Theme::cCard, "2"},
};

// As shares of the emblem's side.
constexpr Vec2 cPetalSize{0.21f, 0.31f};
// From the emblem's centre to the petal's. At a side of 200 that is 67; half a petal's length is
// 31, which leaves 36 and so clears the heart's radius of 30.
constexpr float cPetalDistance = 0.335f;
constexpr float cHeartSize = 0.3f;
constexpr float cLineWidth = 0.014f;
constexpr float cNumberSize = 0.12f;

ImageStyle Outlined(const Color& color, float side) {
    return {.color = color, .corners = Theme::cRound, .border = {side * cLineWidth, Theme::cInk}};
}

void AddPetal(Object& emblem, const Petal& petal, float degrees, float side) {
    // Turns the point straight above the centre by the petal's angle.
    const Vec2 center = Affine::From({0, 0}, degrees, {1, 1})({0, side * cPetalDistance});
    auto& shape = Sized(Panel(emblem, "Petal", Outlined(petal.color, side)), cPetalSize * side);
    Pin(shape, Anchor::Center, center).GetTransform().SetRotation(degrees);
    if (!petal.number) return;
    // A child of the emblem and not of the petal, so the number stays upright.
    auto& number = Label(emblem, "Number", Theme::cStrong, {.size = side * cNumberSize});
    Pin(number, Anchor::Center, center).SetText(petal.number);
}

}  // namespace

Object& BuildEmblem(Node parent, float side) {
    Object& emblem = Sized(parent->AddChild("Emblem"), Vec2(side));
    float degrees = 0;
    for (const Petal& petal : cPetals) {
        AddPetal(emblem, petal, degrees, side);
        // Eight petals give steps of 45 degrees; the minus sign makes them run clockwise.
        degrees -= 360.0f / std::size(cPetals);
    }
    Pin(Sized(Panel(emblem, "Heart", Outlined(Theme::cGold, side)), Vec2(side * cHeartSize)), Anchor::Center);
    return emblem;
}

}  // namespace Tindra
