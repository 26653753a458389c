/*
 * Paints by reading the easel's data to decide what to do and using only touches to do it. For
 * each fragment `Paint` waits until the field is ready and free, picks a colour if the selected
 * one is missing or complete, brings the nearest fragment's number into view and taps it.
 * Something may cover the field at any point, so a failed attempt is repeated if the field turns
 * out to be covered and is an error otherwise. The selected colour lives in `CoreController` and
 * is read again after each change.
 */
#include "drive/paint.h"

#include <fmt/format.h>

#include "drive/arguments.h"
#include "drive/player.h"
#include "drive/sight.h"
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"
#include "engine/ui/scroll/scroll_view.h"
#include "game/catalogue/wand_state.h"
#include "game/colouring/core/core_controller.h"
#include "game/colouring/core/field_bounds.h"
#include "game/colouring/easel/easel_controller.h"
#include "game/colouring/palette/ui_single_color.h"
#include "pdata/match_info.pb.h"

namespace Tindra::Drive {
namespace {

using namespace Engine;

constexpr int cMostGestures = 40;
constexpr Seconds cGestureTime = 0.1s;
constexpr Seconds cSettleTime = 0.5s;
// A fragment whose number has less room than this share of the screen's width is too small to aim at.
constexpr float cLeastTargetShare = 0.01f;

Vec2 ScreenSize() {
    return Screen::Current().Size();
}

bool IsOnField(Vec2 point) {
    return Rect{{0, 0}, ScreenSize()}.Contains(point) &&
           !Runtime::Current().Get<EventSystem>().IsOverUi(point);
}

// Only the middle of the screen is tested, so panels along the edges do not count as a cover.
bool IsFieldCovered() {
    return !IsOnField(ScreenSize() / 2.0f);
}

// What interrupts the painting by itself: a progress chest, which is declined, and an ad break.
std::optional<Vec2> FindWayBackToField() {
    for (const char* button : {"Collect", "FullScreenAd/Close"}) {
        if (const auto seen = LookFor(button); !seen.empty()) return seen.front().area.Center();
    }
    return std::nullopt;
}

EaselController& WaitForEasel(Player& player) {
    while (true) {
        std::optional<Vec2> wayBack;
        player.WaitUntil("a picture was ready for painting", [&] {
            const CoreController* core = CoreController::Instance();
            if (!core || !core->IsGameplayReady() || WandState::Current().IsWandInProgress) return false;
            // `wayBack` is set only when the field is covered and a button was found. Left empty,
            // it tells the code below that the easel can be used. With a cover but no known
            // button, the wait goes on.
            return !IsFieldCovered() || (wayBack = FindWayBackToField());
        });
        if (!wayBack) return CoreController::Instance()->Easel();
        player.Tap(*wayBack);
        player.Advance(cSettleTime);
    }
}

void SelectColor(Player& player, const ColorGroup& group) {
    const auto swatches = Stage::Root().FindAllInChildren<UISingleColor>();
    // Compares addresses, so `group` must be the easel's own object and not a copy.
    const auto found = std::ranges::find(swatches, &group, &UISingleColor::Data);
    if (found == swatches.end()) throw std::runtime_error("the palette lacks a colour that is still needed");
    const Object& swatch = (*found)->GetObject();

    for (int gesture = 0; gesture < cMostGestures; ++gesture) {
        // Lets the strip come to rest first, since the positions below are measured anew for each
        // gesture.
        player.Advance(cSettleTime);
        const Rect strip = swatch.FindInParents<ScrollView>()->Viewport().WorldRect();
        const Vec2 center = swatch.GetTransform().WorldRect().Center();
        if (strip.Contains(center)) {
            player.Tap(center);
            // A tap that did not select the colour is simply tried again, up to the limit of
            // gestures.
            if (CoreController::SelectedColorIndex() == group.Index()) return;
        } else {
            // A swatch to the left of the strip needs a swipe to the right, which draws it in, and
            // the other way round.
            const Stroke swipe[] = {{strip.Center(), strip.At({center.x < strip.min.x ? 0.9f : 0.1f, 0.5f})}};
            player.Touch(swipe, cSettleTime);
        }
    }
    throw std::runtime_error(fmt::format("colour {} could not be selected", group.Index() + 1));
}

// With two fingers, which leave no glide behind.
void PanAndZoom(Player& player, Vec2 shift, float magnification) {
    const Vec2 from = ScreenSize() / 2.0f;
    // With the shift held to a quarter of the screen, fingers at a magnification of 2 end at most
    // 5/12 of the width from the middle, and so stay on the screen.
    const Vec2 to = from + glm::clamp(shift, -ScreenSize() / 4.0f, ScreenSize() / 4.0f);
    const Vec2 spread(ScreenSize().x / 12, 0);
    // On a screen 1200 wide the fingers start at 500 and 700. Without a shift, a magnification of
    // 2 ends them at 400 and 800, twice as far apart.
    const Stroke fingers[] = {{from - spread, to - spread * magnification},
                              {from + spread, to + spread * magnification}};
    player.Touch(fingers, cGestureTime);
    if (magnification != 1) player.Advance(cSettleTime);
}

// Answers where on the screen the fragment's number then is.
Vec2 BringIntoView(Player& player, const EaselController& easel, const FragmentData& fragment) {
    const Camera& camera = *Camera::Main();
    const FieldBounds& bounds = easel.GetObject().Get<FieldBounds>();
    for (int gesture = 0; gesture < cMostGestures; ++gesture) {
        const Vec2 target = camera.WorldToScreen(fragment.NumberCenter());
        const bool isTooSmall = fragment.Number.height < camera.VisibleRect().Width() * cLeastTargetShare;
        // Once this value is down to 0.01 there is no more zooming, and a number that is still too
        // small is accepted as it is. Otherwise the loop would run out of gestures on tiny
        // fragments.
        const bool zoomsIn = isTooSmall && bounds.ZoomRecalculatedValue() > 0.01f;
        if (IsOnField(target) && !zoomsIn) return target;
        // Pulls the number towards the middle and zooms in the same gesture. A distant target
        // takes several rounds, each measured from the new camera position.
        PanAndZoom(player, ScreenSize() / 2.0f - target, zoomsIn ? 2 : 1);
    }
    throw std::runtime_error(fmt::format("fragment {} could not be brought into view", fragment.Index));
}

void PaintOne(Player& player, const EaselController& easel) {
    const int selected = CoreController::SelectedColorIndex();
    // A complete colour has no fragments left to take the nearest of, so it must be replaced
    // before the search below.
    if (selected < 0 || easel.Groups()[selected].IsComplete()) {
        SelectColor(player, easel.Groups()[*easel.SuggestNextColorIndex(selected)]);
    }

    // Starting from where the camera is keeps the pans short.
    const Vec2 eye = Camera::Main()->GetTransform().Position();
    const FragmentData& nearest = *std::ranges::min(
        easel.Groups()[CoreController::SelectedColorIndex()].FragmentsNotPainted(), {},
        [eye](const FragmentData* fragment) { return glm::distance(fragment->NumberCenter(), eye); });

    const int remaining = easel.RemainingNotPaintedFragments();
    player.Tap(BringIntoView(player, easel, nearest));
    if (easel.RemainingNotPaintedFragments() == remaining) {
        throw std::runtime_error(fmt::format("a tap on fragment {} painted nothing", nearest.Index));
    }
}

// False when something came over the field on the way.
bool TryPaintOne(Player& player, const EaselController& easel) {
    try {
        PaintOne(player, easel);
        return true;
    } catch (const std::runtime_error&) {
        // The cause of the error is not examined: a covered field is reason enough to try again,
        // and with a free field the error goes on to the caller.
        if (!IsFieldCovered()) throw;
        return false;
    }
}

}  // namespace

void Paint(Player& player, Arguments& arguments) {
    const int count = arguments.CountOrAll();
    // The limit is taken once, after the first wait, so `PaintOne` is not called with nothing left
    // to paint. A count of 0 still waits for the easel.
    for (int left = std::min(count, WaitForEasel(player).RemainingNotPaintedFragments()); left > 0; --left) {
        while (!TryPaintOne(player, WaitForEasel(player))) continue;
    }
}

void Painted(Player& player, Arguments&) {
    WaitForEasel(player);
    fmt::print("{}\n", fmt::join(CoreController::Instance()->MatchProgress()->coloredregions(), " "));
}

// Neither waits nor changes the colour, so it is empty when no colour is selected or the selected
// one is complete. It takes the first fragment on the field, however small its number.
std::optional<Vec2> FragmentInReach() {
    const CoreController* core = CoreController::Instance();
    const int selected = CoreController::SelectedColorIndex();
    if (!core || !core->IsGameplayReady() || selected < 0) return std::nullopt;
    for (const FragmentData* fragment : core->Easel().Groups()[selected].FragmentsNotPainted()) {
        const Vec2 point = Camera::Main()->WorldToScreen(fragment->NumberCenter());
        if (IsOnField(point)) return point;
    }
    return std::nullopt;
}

}  // namespace Tindra::Drive
