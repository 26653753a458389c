/*
 * Turns an sRGB colour into Oklab coordinates once, when a Shade is made; lightness, chroma, hue
 * and distance are then all read from that stored vector.
 */
#include "content/cut/shade.h"

#include <cmath>

namespace Tindra::Content {
namespace {

// The sRGB curve: straight near black and a power above, so 0 gives 0 and 255 gives 1.
float ToLinear(float channel) {
    const float value = channel / 255;
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

Shade::Shade(Rgb rgb) {
    const glm::vec3 channels = Channels(rgb);
    const glm::vec3 linear{ToLinear(channels.r), ToLinear(channels.g), ToLinear(channels.b)};
    const glm::vec3 cones{std::cbrt(glm::dot(linear, {0.4122215f, 0.5363325f, 0.0514460f})),
                          std::cbrt(glm::dot(linear, {0.2119035f, 0.6806995f, 0.1073970f})),
                          std::cbrt(glm::dot(linear, {0.0883025f, 0.2817188f, 0.6299787f}))};
    _lab = 100.0f * glm::vec3(glm::dot(cones, {0.2104543f, 0.7936178f, -0.0040720f}),
                              glm::dot(cones, {1.9779985f, -2.4285922f, 0.4505937f}),
                              glm::dot(cones, {0.0259040f, 0.7827718f, -0.8086758f}));
}

float Shade::Chroma() const {
    return std::hypot(_lab.y, _lab.z);
}

// From -pi to pi. For a grey both parts are close to zero, so the angle means little.
float Shade::HueRadians() const {
    return std::atan2(_lab.z, _lab.y);
}

}  // namespace Tindra::Content
