/*
 * Builds the confetti layer with three emitters that share their settings and differ in place and
 * direction. Their order in the list is the order in which `BoomConfetti` fires them.
 */
#include "engine/ui/blocks/blocks.h"
#include "engine/ui/particle_image.h"
#include "game/shared/ui_kit/boom_confetti.h"

namespace Tindra {

using namespace Engine;

namespace {

ParticleImage& Cannon(Object& layer, Vec2 place, Spread direction) {
    Object& cannon = layer.AddChild("Burst");
    // Both anchors on one point keep the cannon at that share of the layer, whatever the layer's
    // size.
    cannon.GetTransform().SetAnchors(place, place);
    return cannon.Add<ParticleImage>(ParticleSettings{
        .count = 80,
        .lifetime = {1.6f, 2.6f},
        .speed = {180, 820},
        .direction = direction,
        .size = {7, 13},
        .gravity = {0, -420},
        .drag = 2.2f,
        .colors = {Theme::cAccent, Theme::cLightAccent, Theme::cRose, Theme::cGold, Theme::cGreen},
        .roundness = 0.25f,
        .flutters = true});
}

}  // namespace

BoomConfetti& BuildConfetti(Object& parent) {
    Object& layer = Layer(parent, "Confetti");
    // The middle fires first, then the left edge, then the right. The side spreads mirror each
    // other: 180 - 80 = 100 and 180 - 25 = 155.
    return layer.Add<BoomConfetti>(std::vector<Handle<ParticleImage>>{Cannon(layer, {0.5f, 0.66f}, {0, 180}),
                                                                      Cannon(layer, {0, 0.55f}, {25, 80}),
                                                                      Cannon(layer, {1, 0.55f}, {100, 155})});
}

}  // namespace Tindra
