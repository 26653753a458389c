// A picture being drawn: what its recipe asks for, and the SVG text so far.
#pragma once

#include <string>
#include <vector>

#include "content/art/dice.h"
#include "content/art/palette.h"
#include "content/art/shapes.h"

namespace Tindra::Content {

struct Design {
    const Palette& palette;
    std::uint32_t seed = 0;
    std::string subject;               // An installed drawing, or empty.
    std::vector<std::string> accents;  // Installed drawings to repeat around the subject.
    int detail = 1;
    Engine::Vec2i size{0};
};

// The sheet is 1000 units wide, with the origin in its middle. What is to be a fragment should be at
// least 8 units wide, and shapes of one colour that touch become one fragment.
class Sketch final {
public:
    explicit Sketch(const Design& wanted);

    void Background(Color color);
    void Fill(const Shape& shape, Color color);

    // Fills a shape, and keeps what `draw` then adds inside it.
    void FillWith(const Shape& shape, Color color, const std::function<void()>& draw);

    void Place(const std::string& drawing, Vec2 center, float size, float turn = 0);

    // Accents go round too; needs at least one.
    void PlaceAccent(int index, Vec2 center, float size, float turn = 0);

    float InPixels(float units) const { return units * design.size.x / (2 * half.x); }
    bool HasSubject() const { return !design.subject.empty(); }
    std::string Svg() const;

    const Design& design;
    const Palette& palette;
    const Vec2 half;
    Dice dice;

private:
    std::string _elements;
    int _clips = 0;
};

}  // namespace Tindra::Content
