/*
 * Gathers the labels in view, leaves out the zoomable ones and tests each of the others until a
 * first fault turns up: in its text or layout, then against its ancestors' boxes, then against its
 * neighbours. A fault becomes a report, and a sighting that adds place and alpha. Sightings are
 * kept for the next look, and a report is printed once its sighting recurs there, so Look has to
 * be called repeatedly on one object.
 */
#include "drive/proofreader.h"

#include <algorithm>

#include <fmt/format.h>

#include "drive/sight.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/text.h"

namespace Tindra::Drive {
namespace {

using namespace Engine;

// Of the size that the style asks for.
constexpr float cSmallestShare = 0.8f;
constexpr float cTolerance = 1.5f;
// Labels that are further apart in the tree may belong to views that cover each other.
constexpr int cGenerationsOfKin = 3;

// Covers the laid-out text rather than the label's whole rectangle, so blank room around the words
// counts neither as sticking out nor as an overlap.
Rect WrittenArea(Text& label) {
    const Transform& transform = label.GetTransform();
    const Rect block = label.GetLayout().Block(transform.LocalRect());
    return {transform.TransformPoint(block.min), transform.TransformPoint(block.max)};
}

// The row, the column or the face that is too narrow for the label, or its own parent if that is too low.
// What scrolls may leave its viewport, and a badge or a tooltip may stand above its owner.
const Object* OutgrownBox(Text& label) {
    const Rect written = WrittenArea(label);
    for (Object* box = label.GetObject().Parent(); box && !box->Find<Clip>(); box = box->Parent()) {
        const auto* canvas = box->Find<Canvas>();
        const bool isScreen = canvas && canvas->GetSpace() == DrawSpace::Screen;
        if (!isScreen && !box->Find<LinearLayout>() && !box->Find<Image>()) continue;
        const Rect room = box->GetTransform().WorldRect().Expanded(cTolerance);
        if (written.min.x < room.min.x || written.max.x > room.max.x) return box;
        const bool isTooLow = written.min.y < room.min.y || written.max.y > room.max.y;
        // Width is held against each box met before the first Clip, height against the direct
        // parent alone: a label too tall only for the panel around its row goes unreported.
        if (isTooLow && box == label.GetObject().Parent()) return box;
    }
    return nullptr;
}

// Siblings match on the first pair and cousins at two steps up each; a nearest common ancestor
// four steps above either label is out of reach.
bool AreKin(const Object& one, const Object& other) {
    const Object* above = one.Parent();
    for (int up = 0; above && up < cGenerationsOfKin; ++up, above = above->Parent()) {
        const Object* aboveOther = other.Parent();
        for (int step = 0; aboveOther && step < cGenerationsOfKin;
             ++step, aboveOther = aboveOther->Parent()) {
            if (above == aboveOther) return true;
        }
    }
    return false;
}

// Empty when there is none.
std::string FaultOf(Text& label, const std::vector<Text*>& labels) {
    const TextLayout& layout = label.GetLayout();
    if (label.GetText() == label.Key()) return "is a raw key";
    if (layout.LacksGlyphs()) return "lacks a glyph";
    if (layout.IsTruncated()) return "is cut short";
    if (layout.BreaksWord()) return "breaks inside a word";
    // At a style size of 30 the limit is 24, so 25 passes and 23 is reported.
    if (layout.FontSize() < label.Style().size * cSmallestShare)
        return fmt::format("shrinks from {} to {}", label.Style().size, layout.FontSize());
    if (const Object* box = OutgrownBox(label)) return "sticks out of " + box->Name();
    const Rect written = WrittenArea(label).Expanded(-cTolerance);
    for (Text* other : labels) {
        if (other == &label || written.Intersection(WrittenArea(*other)).IsEmpty()) continue;
        if (AreKin(label.GetObject(), other->GetObject()))
            return fmt::format("overlaps {:?}", other->GetText());
    }
    return {};
}

}  // namespace

void Proofreader::Look() {
    std::vector<Text*> labels;
    for (const SeenObject& seen : LookAtScreen()) {
        if (seen.text.empty()) continue;
        Text& label = seen.object->Get<Text>();
        if (!label.Style().zoomable) labels.push_back(&label);
    }

    std::set<std::string> sightings;
    for (Text* label : labels) {
        const std::string fault = FaultOf(*label, labels);
        if (fault.empty()) continue;
        const Object& object = label->GetObject();
        const std::string report =
            fmt::format("{}/{}: {:?} {}", object.Parent()->Name(), object.Name(), label->GetText(), fault);
        const Vec2 place = WrittenArea(*label).min;
        const float alpha = GroupState::Of(&object).alpha;
        const std::string& sighting =
            *sightings.insert(fmt::format("{} {} {} {}", report, place.x, place.y, alpha)).first;
        // The order matters: insert marks the report as printed, so if it ran on a first sighting,
        // the second would print nothing.
        if (_lastSightings.contains(sighting) && _printed.insert(report).second)
            fmt::print(stderr, "MISPRINT {}\n", report);
    }
    // Replacing the set, not adding to it, is what makes the two looks consecutive.
    _lastSightings = std::move(sightings);
}

}  // namespace Tindra::Drive
