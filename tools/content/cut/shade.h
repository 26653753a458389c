// A colour in a space where distance is how different two colours look (Oklab).
#pragma once

#include <cstdint>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Tindra::Content {

using Rgb = std::uint32_t;  // 0xRRGGBB

// Red, green and blue from 0 to 255.
inline glm::vec3 Channels(Rgb rgb) {
    return {rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF};
}

class Shade final {
public:
    explicit Shade(Rgb rgb = 0);

    // From black to white is 100; a difference of 2 is just noticeable.
    float DistanceTo(const Shade& other) const { return glm::distance(_lab, other._lab); }

    float Lightness() const { return _lab.x; }
    float Chroma() const;
    float HueRadians() const;

private:
    glm::vec3 _lab;
};

}  // namespace Tindra::Content
