// Places children in a row, from the left, or in a column, from the top.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Engine {

enum class Direction { Row, Column };

// Across the direction. What cannot be stretched is centred.
enum class Align { Start, Center, End, Stretch };

// Along the direction, when there is room to spare.
enum class Justify { Start, Center, End, SpaceBetween };

struct LinearLayoutSettings {
    Direction direction = Direction::Column;
    Padding padding;
    float gap = 0;
    Align align = Align::Stretch;
    Justify justify = Justify::Start;
};

// A row that is too narrow squeezes the children whose width comes from their content, the widest first.
class LinearLayout final : public LayoutGroup {
public:
    explicit LinearLayout(const LinearLayoutSettings& settings = {});

    Direction GetDirection() const { return _direction; }
    Align GetAlign() const { return _align; }
    float Gap() const { return _gap; }

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void PlaceChildren() override;

private:
    struct Slot;

    std::vector<Slot> Measure(float innerWidth) const;
    void Squeeze(std::vector<Slot>& slots, float width) const;
    void Grow(std::vector<Slot>& slots, float length) const;
    float Length(const std::vector<Slot>& slots) const;
    float Gaps(std::size_t count) const;
    bool Stretches(const Object& item) const;
    float OwnSize(const Object& item, int axis) const;
    bool IsRow() const { return _direction == Direction::Row; }
    int Along() const { return IsRow() ? 0 : 1; }

    Direction _direction;
    float _gap;
    Align _align;
    Justify _justify;
};

}  // namespace Engine
