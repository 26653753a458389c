/*
 * Lays children out in one line by measuring them into slots, adjusting the slots and then placing
 * them. Measure settles the widths, growing and squeezing them in a row, before it asks for
 * heights. PreferredHeight and PlaceChildren share it, so both see the same widths for the same
 * room. A column's heights grow only in PlaceChildren, where the height available is known.
 */
#include "engine/ui/layout/linear_layout.h"

#include "engine/scene/object.h"
#include "engine/ui/layout/layout_element.h"

namespace Engine {
namespace {

float ShareBefore(Align align) {
    switch (align) {
        case Align::Start: return 0;
        case Align::End: return 1;
        default: return 0.5f;
    }
}

// SpaceBetween starts at 0 too, since its spare room goes into the gaps.
float ShareBefore(Justify justify) {
    switch (justify) {
        case Justify::Center: return 0.5f;
        case Justify::End: return 1;
        default: return 0;
    }
}

}  // namespace

// One child's working state during a single measurement. The flag `squeezes` marks a width that
// Squeeze may reduce.
struct LinearLayout::Slot {
    Object* object = nullptr;
    LayoutRequest request;
    Vec2 size{0};
    bool squeezes = false;
};

LinearLayout::LinearLayout(const LinearLayoutSettings& settings)
    : LayoutGroup(settings.padding),
      _direction(settings.direction),
      _gap(settings.gap),
      _align(settings.align),
      _justify(settings.justify) {}

float LinearLayout::PreferredWidth() {
    const auto items = Items();
    float sum = Gaps(items.size());
    float widest = 0;
    for (Object* item : items) {
        // A growing child counts with its preferred width here, although Grow later starts it from
        // its minimum.
        const float width = Layout::PreferredWidth(*item).value_or(OwnSize(*item, 0));
        sum += width;
        widest = std::max(widest, width);
    }
    return (IsRow() ? sum : widest) + GetPadding().Total().x;
}

float LinearLayout::PreferredHeight(float width) {
    const Vec2 padding = GetPadding().Total();
    // Measures at the offered width rather than the current one, because the rectangle may not
    // have been set yet.
    const auto slots = Measure(std::max(width - padding.x, 0.0f));
    if (!IsRow()) return Length(slots) + padding.y;

    float tallest = 0;
    for (const Slot& slot : slots) tallest = std::max(tallest, slot.size.y);
    return tallest + padding.y;
}

void LinearLayout::PlaceChildren() {
    const Vec2 inner = InnerSize();
    const int along = Along();
    const int across = 1 - along;
    auto slots = Measure(inner.x);
    if (!IsRow()) Grow(slots, inner.y);

    // Negative when the children overflow. Centred children that are 40 too long then start at
    // -20, and stick out equally on both sides.
    const float spare = inner[along] - Length(slots);
    const bool spreads = _justify == Justify::SpaceBetween && slots.size() > 1 && spare > 0;
    // Three children of 60 with gaps of 10 in a length of 300 leave 100 spare, so each of the two
    // gaps becomes 10 + 50 = 60.
    const float gap = _gap + (spreads ? spare / static_cast<float>(slots.size() - 1) : 0);

    Vec2 offset{0};
    offset[along] = spare * ShareBefore(_justify);
    for (Slot& slot : slots) {
        if (Stretches(*slot.object)) slot.size[across] = inner[across];
        offset[across] = (inner[across] - slot.size[across]) * ShareBefore(_align);
        Place(*slot.object, offset, slot.size);
        offset[along] += slot.size[along] + gap;
    }
}

// Final widths, and the heights that the children want at those widths.
std::vector<LinearLayout::Slot> LinearLayout::Measure(float innerWidth) const {
    std::vector<Slot> slots;
    for (Object* item : Items()) {
        Slot& slot = slots.emplace_back(item, LayoutElement::RequestOf(*item));
        if (!IsRow() && Stretches(*item)) {
            slot.size.x = innerWidth;
            continue;
        }
        const auto preferred = Layout::PreferredWidth(*item);
        slot.size.x = preferred.value_or(OwnSize(*item, 0));
        // A requested width and the object's own rectangle are kept in full. Only a width that
        // came from the content or a minimum may shrink.
        slot.squeezes = preferred && !slot.request.width;
        if (!IsRow() && slot.squeezes) slot.size.x = std::min(slot.size.x, innerWidth);
    }
    // Row widths must be final before the heights are asked for, since a height depends on the
    // width passed with the question.
    if (IsRow()) {
        Grow(slots, innerWidth);
        Squeeze(slots, innerWidth);
    }
    for (Slot& slot : slots) {
        slot.size.y = Layout::PreferredHeight(*slot.object, slot.size.x).value_or(OwnSize(*slot.object, 1));
    }
    return slots;
}

void LinearLayout::Grow(std::vector<Slot>& slots, float length) const {
    const int along = Along();
    float shares = 0;
    for (Slot& slot : slots) {
        // Growing children give up their preferred size and start from the minimum, so that their
        // shares, not their contents, divide the room. They keep this minimum when nothing is
        // spare.
        if (slot.request.grow > 0) slot.size[along] = slot.request.minSize[along];
        shares += slot.request.grow;
    }
    const float spare = length - Length(slots);
    if (shares <= 0 || spare <= 0) return;
    // With a length of 300, one fixed child of 100, two gaps of 10 and shares of 1 and 3, the
    // spare 180 is split into 45 and 135.
    for (Slot& slot : slots) slot.size[along] += spare * slot.request.grow / shares;
}

void LinearLayout::Squeeze(std::vector<Slot>& slots, float width) const {
    float room = width - Length(slots);
    if (room >= 0) return;

    std::vector<Slot*> squeezed;
    for (Slot& slot : slots) {
        if (!slot.squeezes) continue;
        squeezed.push_back(&slot);
        // Adding these widths back turns the shortfall into the room that the squeezable children
        // have between them.
        room += slot.size.x;
    }
    // Narrowest first, so that what a narrow child leaves unused passes to the wider ones. For
    // widths of 20, 60 and 80 in a room of 100, the first keeps 20 and the others get 40 each.
    std::ranges::sort(squeezed, {}, [](const Slot* slot) { return slot->size.x; });
    auto waiting = static_cast<float>(squeezed.size());
    for (Slot* slot : squeezed) {
        // A minimum may exceed the equal share. It then takes room from the children still
        // waiting, and the row can still overflow if the minimums are too large together.
        slot->size.x = std::max(std::min(slot->size.x, room / waiting--), slot->request.minSize.x);
        room -= slot->size.x;
    }
}

float LinearLayout::Length(const std::vector<Slot>& slots) const {
    float length = Gaps(slots.size());
    for (const Slot& slot : slots) length += slot.size[Along()];
    return length;
}

float LinearLayout::Gaps(std::size_t count) const {
    return count > 1 ? _gap * static_cast<float>(count - 1) : 0;
}

bool LinearLayout::Stretches(const Object& item) const {
    const LayoutRequest& request = LayoutElement::RequestOf(item);
    // Stretching works across the direction, so only a requested height prevents it in a row, and
    // only a requested width in a column.
    return _align == Align::Stretch && !request.hugs && !(IsRow() ? request.height : request.width);
}

// A size that this layout gave out does not count, or the group could never shrink again.
float LinearLayout::OwnSize(const Object& item, int axis) const {
    // Along the direction the layout gives out sizes by growing, and across it by stretching.
    const bool isGiven = axis == Along() ? LayoutElement::RequestOf(item).grow > 0 : Stretches(item);
    return isGiven ? 0 : item.GetTransform().SizeDelta()[axis];
}

}  // namespace Engine
