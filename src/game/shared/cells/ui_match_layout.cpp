/*
 * Builds the object trees of the picture cell, the calendar badge and the start button, and passes
 * references to their parts to the components that drive them. Both public match builders go
 * through BuildMatch, which lays a face layer, a marks layer and a debug label under one card.
 * Parts whose visibility depends on a picture start hidden, and the components turn them on later.
 * The order of creation matters, because later siblings lie over earlier ones.
 */
#include "engine/ui/blocks/blocks.h"
#include "engine/ui/clip.h"
#include "game/shared/cells/ui_calendar.h"
#include "game/shared/cells/ui_match.h"
#include "game/shared/cells/ui_match_marks.h"
#include "game/shared/cells/ui_motivation_button.h"
#include "game/shared/cells/ui_preview_match_image.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr Vec2 cMarkInset{8, 8};
constexpr float cMarkSize = 22;
constexpr float cMarkIconSize = 16;
constexpr float cMysteryMarkSize = 64;
constexpr float cCalendarSize = 30;
constexpr Vec2 cMotivationSize{92, 32};
constexpr float cPressedScale = 0.97f;

// The mark starts hidden, and the caller keeps only its object, which is enough to switch it on
// and off.
Object& RoundMark(Object& marks, std::string name, const std::string& icon, const Color& color,
                  Anchor corner) {
    auto& mark = Panel(marks, std::move(name), {.color = color, .corners = Theme::cRound});
    Symbol(mark, icon, Theme::cOnColor, cMarkIconSize);
    return Hidden(Pin(Sized(mark, Vec2(cMarkSize)), corner, cMarkInset)).GetObject();
}

// Preview and mystery cover both fill the face and start hidden, so the face is blank until
// UIPreviewMatchImage is told what to show. The canvas group sits on the face itself, so it spans
// both of them but not the marks, which have their own layer.
UIPreviewMatchImage& BuildFace(Object& cell) {
    Object& face = Layer(cell, "Face");
    auto& preview = Hidden(Stretch(PictureBox(face, "Preview")));
    auto& mystery = Hidden(Stretch(Panel(face, "Mystery",
                                         {.color = Theme::cDeepAccent,
                                          .gradient = Gradient{Theme::cAccent, -45},
                                          .corners = Theme::cCardCorners})));
    Label(mystery, "Mark", Theme::cHeading, {.color = Theme::cOnColor, .size = cMysteryMarkSize})
        .SetText("?");
    return face.Add<UIPreviewMatchImage>(UIPreviewMatchImage::Refs{
        .rawImage = preview, .mysteryImage = mystery.GetObject(), .canvasGroup = face.Add<CanvasGroup>()});
}

UIMatchMarks& BuildMarks(Object& cell) {
    Object& marks = Layer(cell, "Marks");
    const PillParts fresh = Badge(marks, "New", Theme::cRose);
    Hidden(Pin(fresh.root, Anchor::TopLeft, cMarkInset));
    fresh.label.SetKey("match_mark_new");

    // Progress and the finished mark share the bottom right corner. UIMatchMarks shows progress
    // only while the picture is unfinished, so the two do not meet.
    const PillParts progress = Badge(marks, "Progress", Theme::cInk);
    // The level panel slides up from below the badge, and the clip keeps the part outside the
    // badge from showing.
    Hidden(Pin(progress.root, Anchor::BottomRight, cMarkInset)).Add<Clip>(cMarkSize / 2);
    auto& level = Dock(WithHeight(Panel(progress.root, "Level", {.color = Theme::cDeepAccent}), cMarkSize),
                       Edge::Bottom);
    // The badge already holds its label, so the level has to move to the front of the sibling
    // order to lie behind the text.
    level.GetObject().SetAsFirstSibling();

    const PillParts reward = Counter(marks, "Reward", "gift");
    Hidden(Pin(reward.root, Anchor::BottomRight, cMarkInset));

    // Braced initialisers run in the order written, so the round marks and the date holder become
    // children after the reward. The level's height runs from -22 at no progress to 0 at full. The
    // result of FindChild is used unchecked, so Counter must go on naming its icon child "Icon".
    return marks.Add<UIMatchMarks>(UIMatchMarks::Refs{
        .cornerNew = fresh.root,
        .featuredCorner = RoundMark(marks, "Featured", "star", Theme::cGold, Anchor::TopRight),
        .finishedMark = RoundMark(marks, "Finished", "check", Theme::cGreen, Anchor::BottomRight),
        .floatingCalendar =
            Pin(Sized(marks.AddChild("Date"), Vec2(cCalendarSize)), Anchor::BottomLeft, cMarkInset),
        .progressRoot = progress.root,
        .progressLabel = progress.label,
        .progressIndicator = level.GetTransform(),
        .minProgressIndicatorY = -cMarkSize,
        .maxProgressIndicatorY = 0,
        .mysteryRewardsRoot = reward.root,
        .mysteryRewardsCount = reward.label,
        .mysteryRewardsIcon = reward.root.FindChild("Icon")->Get<Icon>()});
}

UIMatch& BuildMatch(Object& parent, bool ignoresInput) {
    Object& cell =
        Panel(parent, "Match",
              {.color = Theme::cCard, .corners = Theme::cCardCorners, .shadow = Theme::cSoftShadow})
            .GetObject();
    cell.GetTransform().SetSize(Vec2(UIMatch::DefaultTexelWidth));
    // The face is built before the marks so that they lie over the picture.
    UIPreviewMatchImage& face = BuildFace(cell);
    UIMatchMarks& marks = BuildMarks(cell);
    Text& debugLabel = Hidden(Pin(Label(cell, "Debug", Theme::cSmall), Anchor::Top, cMarkInset));
    return cell.Add<UIMatch>(UIMatch::Refs{
        .rootImage = face, .marks = marks, .debugLabel = debugLabel, .alwaysIgnoreAnyInput = ignoresInput});
}

}  // namespace

// Only this variant takes input: the Selectable shrinks the cell to 97% while it is pressed.
Object& BuildMatchCell(Object& parent) {
    Object& cell = BuildMatch(parent, false).GetObject();
    cell.Add<Selectable>().SetPressedScale(cPressedScale);
    return cell;
}

// Has no Selectable and tells UIMatch to ignore input, for places where the picture is only looked
// at.
UIMatch& BuildMatchDisplay(Object& parent) {
    return BuildMatch(parent, true);
}

Object& BuildCalendarLight(Object& parent) {
    auto& badge = Panel(parent, "Calendar", {.color = Theme::cAccent, .corners = cCalendarSize / 3});
    Text& day = Label(badge, "Day", Theme::cCounter, {.color = Theme::cOnColor});
    return Sized(badge, Vec2(cCalendarSize))
        .GetObject()
        .Add<UICalendar>(UICalendar::Refs{.labelDay = day})
        .GetObject();
}

// The pivot is moved to the middle, so the pinned position must include half the size: 8 + 46 = 54
// across and 8 + 16 = 24 up. That keeps the left and bottom edges 8 from the corner. Building does
// not start the pulse; UIMotivationButton::Initialize does.
Object& BuildMotivationButton(Object& parent) {
    Object& pill = Pill(parent, "Start",
                        {.width = cMotivationSize.x,
                         .height = cMotivationSize.y,
                         .padding = 0,
                         .justify = Justify::Center,
                         .color = Theme::cAccent});
    Symbol(pill, "brush", Theme::cOnColor, cMarkIconSize);
    Label(pill, "Label", Theme::cCounter, {.color = Theme::cOnColor}).SetKey("match_start");
    // It pulses about its middle, and leaves the other corner to the progress mark.
    Pin(pill, Anchor::BottomLeft, cMarkInset + cMotivationSize / 2.0f).GetTransform().SetPivot(Vec2(0.5f));
    pill.Add<UIMotivationButton>();
    return pill;
}

}  // namespace Tindra
