/*
 * Builds the HUD's objects in code: the leave button at the top left, the counters at the top
 * right and the boosters at the bottom. Each helper makes one part together with its view model or
 * widget, and BuildGameplayHud gathers the parts into the Refs of the components that need them.
 * Those Refs hold references, so the parts must be made before their users. The counts and states
 * are not connected here but later, in GameplayHud::Initialize.
 */
#include "engine/scene/stage.h"
#include "engine/ui/blocks/blocks.h"
#include "frame/ids/id_component.h"
#include "game/critterhunt/audio/hog_sounds.h"
#include "game/critterhunt/audio/ui_sounds.h"
#include "game/critterhunt/common/hog_object_ids.h"
#include "game/critterhunt/hud/booster_widgets.h"
#include "game/critterhunt/hud/gameplay_hud.h"
#include "game/critterhunt/hud/level_progress_widget.h"
#include "game/critterhunt/hud/player_health_widget.h"
#include "game/shared/consumables/token_looks.h"
#include "ui/animations/transform_animations.h"
#include "ui/canvas/canvas_resizable_container.h"
#include "ui/elements/element_animations.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

constexpr float cBoosterSize = 64;
constexpr float cBoosterInset = 28;
// Shared by the health counter and the boosters' Infinite badges.
constexpr const char* cEndlessKey = "hog_endless";

// Keeps its layer's bottom edge where the scene's canvas has made room for the ad banner.
class AboveBanner final : public Component {
    // Runs late in each frame, so it follows a banner that came or went during the same frame.
    void OnLateUpdate() override {
        // Takes over the height alone. If the room starts 90 above the bottom, the offsets become
        // {0, 90} and {0, 0}: the layer starts 90 higher and still reaches the sides and the top.
        // Without such a container the layer stays as it is.
        if (_room) GetTransform().SetOffsets({0, _room->GetTransform().OffsetMin().y}, {0, 0});
    }

    Handle<CanvasResizableContainer> _room = Stage::Root().FindInChildren<CanvasResizableContainer>();
};

// Scripts find it by its name, and tutorials by the same id.
template <class T>
T& Identified(T& node) {
    // The id is copied from the name, so the node must have its final name by now.
    Node(node)->Add<IdComponent>(IdAsset{Node(node)->Name()});
    return node;
}

UIButton& Sounding(UIButton& button) {
    button.GetObject().Add<UIButtonSound>(button, HogSounds::cButton);
    return button;
}

UIAnimation& AddPop(Node node, float from) {
    return node->Add<TransformScaleAnimation>(node->GetTransform(),
                                              TweenValues<Vec2>{Vec2(from), Vec2(1), {0.3s, Ease::OutBack}});
}

void AddHealth(Object& row) {
    const PillParts health = Counter(row, HogObjectIds::cHealthWidget, "heart", Theme::cRose);
    // Starts hidden beside the number. The health widget gets both, as its infinite and its
    // regular object.
    Text& infinite = Hidden(Label(health.root, "Endless", Theme::cStrong, {.size = 22}));
    infinite.SetKey(cEndlessKey);

    // A child of the counter, so it moves with it. Its canvas group starts at 0, which leaves the
    // loss unseen until the decrease animation plays.
    const PillParts loss = Badge(Pin(health.root.AddChild("Loss"), Anchor::Center), "Badge", Theme::cRose);
    Pin(loss.root, Anchor::Center);
    loss.label.SetKey("hog_health_lost");
    loss.label.SetStyle(Theme::cCounter);
    // The counter is at the top of the screen, so the loss falls instead of rising.
    auto& decrease = health.root.Add<PlayerHealthDecreaseAnimation>(
        PlayerHealthDecreaseAnimation::Refs{.canvasGroup = loss.root.Add<CanvasGroup>(0),
                                            .root = loss.root.GetTransform(),
                                            .moveDistance = -Theme::cPillHeight,
                                            .sound = HogSounds::cMiss});

    Identified(health.root)
        .Add<PlayerHealthWidget>(
            PlayerHealthWidget::Refs{.regularHealth = health.label.GetObject(),
                                     .infiniteHealth = infinite.GetObject(),
                                     .healthText = health.label,
                                     .increaseHealthAnimation = AddPop(health.root, 1.4f),
                                     .decreaseHealthAnimation = decrease});
}

// Both badges share one corner and start hidden, so none shows until the state is bound. The count
// text lies inside the regular badge and disappears with it when the booster is endless. The
// run-out object stays empty here, for callers that have one.
BoosterBasicWidget::Refs AddCountBadges(Object& face) {
    const PillParts count = CornerBadge(face, "Count");
    const PillParts infinite = CornerBadge(face, "Infinite");
    infinite.label.SetKey(cEndlessKey);
    infinite.label.SetFontSize(Theme::cStrong.size);
    return {
        .regularState = Hidden(count.root), .infiniteState = Hidden(infinite.root), .countText = count.label};
}

// A booster is centred in its place, since tutorials point at its position and grow their highlights around
// it.
Object& AddBoosterPlace(Object& bottom, const char* name, float x) {
    return Pin(Sized(bottom.AddChild(name), Vec2(cBoosterSize)), Anchor::Bottom, {x, cBoosterInset});
}

BoosterHintWidget& AddHintButton(Object& bottom) {
    auto& button = IconButton<UIButton>(AddBoosterPlace(bottom, "Hints", 0), HogObjectIds::cHintButton,
                                        TokenLooks::cHint.icon,
                                        {.size = cBoosterSize, .iconColor = TokenLooks::cHint.color});
    // The button is pinned inside its place and not directly to the screen, so its centre stays
    // that of the place.
    Object& object = Identified(Pin(Sounding(button), Anchor::Center)).GetObject();
    BoosterBasicWidget::Refs badges = AddCountBadges(object);
    const PillParts ad = CornerBadge(object, "Ad");
    ad.label.SetKey("hog_hint_for_ad");
    // Fills the state that AddCountBadges left empty, so the offer of an ad replaces the count
    // when no hint is left.
    badges.runOutState = Hidden(ad.root);

    // Must sit on the same object as the widget, because BuildGameplayHud fetches it from there.
    object.Add<HintBoosterViewModel>();
    auto& widget = object.Add<BoosterHintWidget>(badges);
    // The handler refers to the widget, so the widget itself keeps the subscription.
    widget.Keep(button.OnClick.Subscribe([&widget] { widget.BoosterClick(); }));
    return widget;
}

// Bones fly from beside the widget rather than from inside it, so that they do not fade with it.
BoosterBoneWidget& AddBoneWidget(Object& bottom) {
    // Both places are cBoosterSize wide and hang from the same anchor, so this shift leaves a gap
    // of exactly cCardPadding between them.
    Object& place = AddBoosterPlace(bottom, "Bones", cBoosterSize + Theme::cCardPadding);
    Object& face = IconButtonFace(place, HogObjectIds::cBoneWidget, TokenLooks::cBone.icon,
                                  {.size = cBoosterSize, .iconColor = TokenLooks::cBone.color});
    // Looked up before the badges are added, so the search can meet nothing but what the face
    // brought along.
    Object& icon = Identified(Pin(face, Anchor::Center)).FindInChildren<Icon>()->GetObject();
    // The widget starts faded out, and it lets touches through even when shown, since it is not a
    // button and lies over the level.
    face.Add<CanvasGroup>(0).SetBlocksRaycasts(false);
    AddFadeAnimations(face);
    // The pop scales the icon alone, so the count badge keeps its size when a new bone appears.
    face.Add<BoneBoosterViewModel>(BoneBoosterViewModel::Refs{.boneShowAnimation = AddPop(icon, 0),
                                                              .boneSpawnParent = place.AddChild("Thrown")});
    return face.Add<BoosterBoneWidget>(AddCountBadges(face), icon);
}

}  // namespace

Object& BuildGameplayHud(Object& parent) {
    Object& hud = Layer(parent, "GameplayHud");
    hud.Add<Canvas>();

    auto& leave = Sounding(IconButton<UIButton>(hud, HogObjectIds::cLeaveButton, "chevron-left"));
    Identified(Pin(leave, Anchor::TopLeft, Vec2(Theme::cGap)));

    Object& counters = Pin(Row(hud, "Counters", {.height = Theme::cMinTapSize, .gap = Theme::cSmallGap}),
                           Anchor::TopRight, Vec2(Theme::cGap));
    const PillParts progress = Counter(counters, HogObjectIds::cProgressWidget, "paw");
    Identified(progress.root);
    AddHealth(counters);

    // The boosters have a layer of their own so that AboveBanner can lift them without moving the
    // leave button and the counters at the top.
    Object& bottom = Layer(hud, "Boosters");
    bottom.Add<AboveBanner>();
    BoosterHintWidget& hint = AddHintButton(bottom);
    BoosterBoneWidget& bone = AddBoneWidget(bottom);
    // Each view model is taken from its widget's own object, which keeps the pairs from being
    // mixed up.
    auto& boosters = bottom.Add<BoostersHudController>(
        BoostersHudController::Refs{.hintWidget = hint,
                                    .hintBoosterViewModel = hint.GetObject().Get<HintBoosterViewModel>(),
                                    .boneWidget = bone,
                                    .boneBoosterViewModel = bone.GetObject().Get<BoneBoosterViewModel>()});

    // Added after its parts, since its constructor subscribes to the leave button straight away.
    hud.Add<GameplayHud>(GameplayHud::Refs{
        .leaveButton = leave,
        .levelProgressViewModel = progress.root.Add<LevelProgressViewModel>(),
        .levelProgressWidget = progress.root.Add<LevelProgressWidget>(progress.label, "m_common_progress"),
        .boostersHudController = boosters});
    hud.Add<WidgetsContainer>();
    return hud;
}

}  // namespace Tindra
