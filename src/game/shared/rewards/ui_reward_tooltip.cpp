/*
 * Opens a bubble over a target in two steps: it is first laid out unseen, then measured, placed
 * and scaled up. ShowAsync fills it through List, waits for the layout and lets PointAt choose the
 * side and the position. The flag _openingInProgress covers the time from the start of that until
 * the tween ends: during it a new Show starts over and Hide does nothing.
 */
#include "game/shared/rewards/ui_reward_tooltip.h"

#include <fmt/format.h>

#include "config_game/config_reward.pb.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/shared/inventory/item_match.h"
#include "game/shared/inventory/token_ids.h"

namespace Tindra {
namespace {

using namespace Engine;

// PointAt needs the bubble's size, which depends on the icons and counts that List has just set.
constexpr Seconds cLayoutWait = 100ms;
constexpr Seconds cShowAnimationDuration = 0.25s;
constexpr Seconds cHideAnimationDuration = 0.15s;
constexpr float cOverhang = 4;

void ShowAmount(const UIRewardTooltip::Amount& amount, std::uint32_t count) {
    // List has switched the icon off beforehand, so a zero count leaves it hidden.
    if (count == 0) return;
    amount.icon.SetActive(true);
    amount.countText.SetText(fmt::format("x{0}", count));
}

}  // namespace

void UIRewardTooltip::Show(InventoryItems rewards, Handle<Object> tailPosition, float maxHorizontalPosition,
                           float offsetY) {
    Start(ShowAsync(std::move(rewards), tailPosition, maxHorizontalPosition, offsetY, _pendingShow.Renew()));
}

Task<> UIRewardTooltip::ShowAsync(InventoryItems rewards, Handle<Object> tailPosition,
                                  float maxHorizontalPosition, float offsetY, CancellationToken token) {
    // Active content without the flag means fully open. While it is opening, the call goes on and
    // begins again.
    if (_refs.content.IsActive() && !_openingInProgress) co_return;
    _openingInProgress = true;
    _showTween.Stop();
    _refs.canvasGroup.SetAlpha(0);
    // Full scale while invisible, because PointAt multiplies by the world scale: at 0 the reach
    // would be 0 and a bubble too tall for the screen would go unnoticed.
    _refs.tooltip.SetScale(1);
    _refs.content.SetActive(true);
    List(rewards);

    co_await Delay(cLayoutWait, token);
    // The target may have gone during the wait, which is why its handle is tested here and not
    // earlier.
    if (tailPosition) PointAt(tailPosition->GetTransform(), maxHorizontalPosition, offsetY);

    // Shrunk before it becomes visible, so the full-size bubble doesn't flash up.
    _refs.tooltip.SetScale(0);
    _refs.canvasGroup.SetAlpha(1);
    _showTween =
        Tween::Scale(_refs.tooltip, 1, {cShowAnimationDuration, Ease::OutBack}).OnComplete(*this, [this] {
            _openingInProgress = false;
        });
}

void UIRewardTooltip::List(const InventoryItems& rewards) {
    _refs.matchRewardIcon.SetActive(!ItemsOfKind<ItemMatch>(rewards).empty());
    _refs.hints.icon.SetActive(false);
    _refs.wands.icon.SetActive(false);
    for (const auto& item : rewards) {
        const auto entry = item->TokenRewardEntry();
        if (entry.tokentypeid() == TokenIds::cHint) ShowAmount(_refs.hints, entry.count());
        if (entry.tokentypeid() == TokenIds::cWand) ShowAmount(_refs.wands, entry.count());
    }
}

void UIRewardTooltip::PointAt(const Transform& target, float maxHorizontalPosition, float offsetY) {
    Transform& bubble = _refs.tooltip;
    const Vec2 top = target.WorldRect().At({0.5f, 1});
    // In screen units: an offset of 10, a height of 48 and a scale of 2 reach 116. From a top at
    // 1000 that makes 1116, so on a screen 1080 high the bubble hangs below.
    const float reach = (offsetY + bubble.Size().y) * bubble.WorldScale().y;
    const bool hangsBelow = top.y + reach > static_cast<float>(Screen::Current().Height());
    // The pivot is the edge next to the target, so the bubble extends away from it and also grows
    // from there.
    bubble.SetPivot({bubble.Pivot().x, hangsBelow ? 1 : 0});
    bubble.SetPosition(top);
    Vec2 place = bubble.AnchoredPosition();
    const float width = bubble.Size().x;
    if (maxHorizontalPosition > 0) {
        const float half = width * bubble.Pivot().x;
        // With a width of 200, a centred pivot and a limit of 300, half is 100: a place of 60
        // moves to 100, and one of 250 moves to 300 + 4 - 100 = 204.
        place.x = place.x < half ? half : std::min(place.x, maxHorizontalPosition + cOverhang - half);
    }
    place.y += hangsBelow ? -offsetY : offsetY;
    bubble.SetAnchoredPosition(place);

    Transform& tail = _refs.tail;
    // Set after the bubble has been shifted, so the tail still points at the target and not at the
    // bubble's middle.
    tail.SetPosition({top.x, bubble.Position().y});
    const float margin = tail.Size().x * tail.Pivot().x;
    const float tailX = tail.AnchoredPosition().x;
    // A tail 32 wide has a margin of 16, so on a bubble of 200 it shows from 16 to 184. Further
    // out it would stick out past the side, and is hidden.
    tail.GetObject().SetActive(margin <= tailX && tailX <= width - margin);
}

void UIRewardTooltip::Hide() {
    // A second call during the fade would otherwise start another one.
    if (!_refs.content.IsActive() || _hideTween.IsAlive() || _openingInProgress) return;
    _hideTween = Tween::Alpha(_refs.canvasGroup, 0, {cHideAnimationDuration, Ease::OutCubic})
                     .OnComplete(*this, [this] { _refs.content.SetActive(false); });
}

}  // namespace Tindra
