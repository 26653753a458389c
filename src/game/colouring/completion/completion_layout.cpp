/*
 * Builds the win screen over the colouring field and wires it to its controller. The finished
 * picture is not copied: the field keeps drawing it, and the screen supplies an empty framed
 * rectangle as the place where it should appear. Most parts start hidden in groups of their own,
 * so the controller can bring them in separately. The controller is added after the parts it
 * refers to and before the buttons whose clicks it handles. The Continue button goes back to the
 * caller unbound.
 */
#include "game/colouring/completion/completion_layout.h"

#include "engine/ui/blocks/blocks.h"
#include "engine/ui/clip.h"
#include "engine/ui/layout/fitters.h"
#include "game/colouring/completion/reward_counters.h"
#include "game/colouring/completion/ui_completion_actions.h"
#include "game/colouring/completion/ui_completion_coloration.h"
#include "game/colouring/completion/ui_completion_image_frame.h"
#include "game/colouring/completion/ui_match_completion_controller.h"
#include "game/colouring/core/field_bounds.h"
#include "game/colouring/field/field_layout.h"
#include "game/shared/consumables/token_looks.h"
#include "game/shared/consumables/ui_consumable.h"
#include "game/shared/ui_kit/ui_action_button.h"

namespace Tindra {
namespace {

using namespace Engine;
using Controller = UIMatchCompletionController;

constexpr float cWidth = 327;
constexpr float cHeadingHeight = 60;
constexpr float cActionHeight = 84;
constexpr float cActionWidth = 60;
constexpr Color cSoftWhite = Theme::cOnColor.WithAlpha(0.85f);

constexpr float cFrameWidth = 7;
constexpr Vec2 cGleamSize{60, 900};
// The gleam starts this far left of the centre and ends equally far to the right. The glass is at
// most 313 wide, or 156.5 to each side, so the bar is out of sight at both ends.
constexpr float cGleamReach = 330;
constexpr float cGleamDegrees = -24;
const ImageStyle cGleam{.color = Color::White().WithAlpha(0.45f), .blur = 28};

// Shares of the height that is left over, from the top down.
constexpr float cAboveHeading = 2.3f;
constexpr float cAboveFrame = 1;
constexpr float cBelowFrame = 1.3f;
// This share goes to the buttons' holder, on top of its minimum height, and the others go to empty
// gaps. With 820 units left over, the five shares, 8.2 in total, come to 230, 100, 130, 200 and
// 160.
constexpr float cBelowActions = 2;
constexpr float cBelowButtons = 1.6f;

void Gap(Object& column, float share) {
    Grow(Spacer(column), share);
}

// Pairs the object with a canvas group, so that its whole content fades as one.
UICompletionActions& FadingGroup(Object& object) {
    return Hidden(object).Add<UICompletionActions>(object.Add<CanvasGroup>());
}

UICompletionActions& BuildRewardCounters(Object& parent) {
    // Placed on the parent and not in the win screen's column, so the counters stay in the corner
    // and take no part in the sharing of height.
    Object& row = Pin(Row(parent, "Reward counters"), Anchor::TopRight, Vec2(Theme::cGap));
    UICompletionActions& group = FadingGroup(row);
    const PillParts hints = Counter(row, "Hints", TokenLooks::cHint.icon, TokenLooks::cHint.color);
    const PillParts wands = Counter(row, "Wands", TokenLooks::cWand.icon, TokenLooks::cWand.color);
    // Each counter's component sits on its own pill and writes to that pill's label; this one ties
    // the two together for the row.
    row.Add<RewardCounters>(hints.root.Add<UIConsumableMetaHint>(hints.label),
                            wands.root.Add<UIConsumableMetaWand>(wands.label));
    return group;
}

// The controller needs both: the component that presents the frame, and the rectangle that the
// picture has to fill on the screen.
struct FrameParts {
    UICompletionImageFrame& frame;
    Transform& picture;
};

// The picture itself is the field, seen through the frame.
FrameParts BuildFrame(Object& column) {
    // The room keeps its size for every picture, so nothing below it moves. Inside a margin of 7
    // on each side, the fitter shapes the picture, and the frame reaches 7 beyond it again. With
    // an aspect of 0.5, the picture is 156.5 by 313 and the frame 170.5 by 327.
    Object& room = Sized(column.AddChild("Picture room"), Vec2(cWidth));
    Object& picture = Stretch(room.AddChild("Inside"), cFrameWidth).AddChild("Framed picture");
    Object& frame = Hidden(Stretch(picture.AddChild("Frame"), -cFrameWidth));

    Object& underField = Layer(frame, "Under the field");
    // One step below the field in the sorting order, so that the mount and its shadow lie behind
    // the picture.
    underField.Add<Canvas>(cFieldSortOrder - 1);
    Stretch(Panel(underField, "Mount", {.corners = Theme::cCardCorners, .shadow = Theme::cDeepShadow}));

    Object& glass = Stretch(frame.AddChild("Glass"), cFrameWidth);
    // Cuts the gleam off at the picture's edges; without it, the tilted bar of 900 units would
    // sweep over the rest of the screen.
    glass.Add<Clip>();
    Image& gleam = Pin(Sized(Panel(glass, "Gleam", cGleam), cGleamSize), Anchor::Center, {-cGleamReach, 0});
    gleam.GetTransform().SetRotation(cGleamDegrees);
    // It laps over the picture's edge, so that no seam shows.
    Stretch(Panel(frame, "Rim", {.corners = Theme::cCardCorners, .ringWidth = cFrameWidth + 0.5f}));

    return {room.Add<UICompletionImageFrame>(UICompletionImageFrame::Refs{
                .aspectRatioFitter = picture.Add<AspectFitter>(1.0f, AspectMode::FitInParent),
                .canvasGroup = frame.Add<CanvasGroup>(),
                .target = frame,
                .gleam = gleam.GetObject(),
                .gleamFinalPosition = cGleamReach}),
            picture.GetTransform()};
}

UICompletionColoration& BuildColoration(const FieldParts& field) {
    Object& cover = Hidden(Panel(field.covers, "White cover")).GetObject();
    // The component is attached to the field and is given the field's own overlay, outline and
    // camera, so what it changes there changes the field itself.
    return field.root.Add<UICompletionColoration>(
        UICompletionColoration::Refs{.whiteCover = cover.Add<CanvasGroup>(),
                                     .skipReplayImage = Hidden(PictureBox(field.covers, "Skip image", 0)),
                                     .foreground = field.overlay,
                                     .outline = field.outline,
                                     .camera = field.camera});
}

struct Action {
    const char* name;
    const char* icon;
    const char* key;
    // A pointer to a member function lets the table be a compile-time constant; the controller is
    // supplied when the button is bound.
    void (Controller::*handler)();
};

// The row shows the actions in this sequence.
constexpr Action cActions[] = {
    {"Save", "download", "match_completed_save", &Controller::OnActionButtonSave},
    {"Share", "share-variant", "match_completed_share", &Controller::OnActionButtonShare},
    {"Replay", "play", "match_completed_replay", &Controller::OnActionButtonReplay},
    {"Restart", "replay", "match_completed_restart", &Controller::OnActionButtonRestart},
};

void Bind(Button& button, Controller& controller, void (Controller::*handler)()) {
    // The handler holds the controller by reference, so the subscription is handed to the
    // controller and must not outlive it.
    controller.Keep(button.OnClick.Subscribe([&controller, handler] { (controller.*handler)(); }));
}

void AddAction(Object& row, const Action& action, Controller& controller) {
    Object& column =
        Column(row, action.name, {.width = cActionWidth, .gap = Theme::cSmallGap, .align = Align::Center});
    Object& disc =
        IconButtonFace(column, "Disc", action.icon,
                       {.size = cActionWidth, .color = Theme::cGlass, .iconColor = Theme::cOnColor});
    Label(column, "Label", Theme::cSmall, {.color = Theme::cOnColor, .size = 12}).SetKey(action.key);
    // The button covers the whole column, label included, while only the icon's transform is
    // passed to it. The disc has to contain an Icon, as the search result is used at once.
    Bind(column.Add<UIActionButton>(disc.FindInChildren<Icon>()->GetTransform()), controller, action.handler);
}

}  // namespace

CompletionParts BuildCompletion(Object& parent, const FieldParts& field, Object& topBar) {
    Object& screen = Stretch(Column(parent, "Win screen", {.gap = 0, .align = Align::Center}));

    // What comes and goes sits in a holder, so that the frame keeps its place.
    Gap(screen, cAboveHeading);
    Object& headingHolder = Sized(screen.AddChild("Heading holder"), {cWidth, cHeadingHeight});
    Object& heading = Stretch(Column(headingHolder, "Heading", {.gap = Theme::cSmallGap}));
    Heading(heading, "match_completed_title", {.color = Theme::cOnColor});
    Text& duration = Label(heading, "Time spent", Theme::cCaption, {.color = cSoftWhite});
    Gap(screen, cAboveFrame);
    const FrameParts frame = BuildFrame(screen);
    Gap(screen, cBelowFrame);
    // Row and Continue button are docked to opposite edges of this holder. Its minimum height is
    // the sum of both, so they do not overlap on a short screen, and extra height widens the space
    // between them.
    Object& lower = Grow(WithWidth(screen.AddChild("Buttons holder"), cWidth), cBelowActions);
    EditLayout(lower).minSize.y = cActionHeight + Theme::cButtonHeight;
    Gap(screen, cBelowButtons);

    // One layer holds the row and the Continue button, so a single group fades them together.
    Object& actions = Layer(lower, "Actions");
    Object& row = Dock(Row(actions, "Row", {.justify = Justify::SpaceBetween}), Edge::Top);
    auto& leave =
        Dock(SecondaryButton(actions, "Continue", "button_continue", {.color = Theme::cCard}), Edge::Bottom);

    // An invisible surface that takes taps anywhere on the screen once the controller shows it.
    // Its click is bound further down, when the controller exists.
    Image& tapCatcher = Hidden(Backdrop(screen, Color::Clear()));
    // Shares the holder with the actions and is pinned to the bottom, where the Continue button
    // also sits. Each has its own group, so one can give way to the other.
    Object& skip = ButtonFace(lower, "Skip", "match_completed_skip", {.icon = "skip-next"}, Theme::cGlass,
                              Theme::cOnColor);

    // The counters and the coloration are built while this list is evaluated, so they come into
    // being here and not earlier. The controller gets the picture's place twice, as the field's
    // target rectangle in world space and as the framed rectangle on the screen.
    auto& controller =
        screen.Add<Controller>(Controller::Refs{.heading = FadingGroup(heading),
                                                .actions = FadingGroup(actions),
                                                .skipAnimationButton = FadingGroup(Pin(skip, Anchor::Bottom)),
                                                .rewardCounters = BuildRewardCounters(parent),
                                                .durationText = duration,
                                                .imageFrame = frame.frame,
                                                .coloration = BuildColoration(field),
                                                .ceiling = topBar,
                                                .clickOverlay = tapCatcher.GetObject(),
                                                .fillCamera = field.camera,
                                                .cameraPreviewSaver = field.previewSaver,
                                                .pictureRectInWorldSpace = field.bounds.TargetRect(),
                                                .pictureRectInScreenSpace = frame.picture,
                                                .outlineMesh = field.outline,
                                                .foregroundCanvasGroup = field.overlay});
    // Needs the finished controller, because every click handler is bound to it.
    for (const Action& action : cActions) AddAction(row, action, controller);
    Bind(tapCatcher.GetObject().Add<Button>(), controller, &Controller::OnClickOverlayHandle);
    // The caller decides what leaving the screen does, so the Continue button is returned with the
    // controller.
    return {controller, leave};
}

}  // namespace Tindra
