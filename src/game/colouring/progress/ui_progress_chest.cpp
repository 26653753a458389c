/*
 * Sets a chest up from its config: the percentage, one reward drawn at random, the icon of its
 * tier and its place along the bar.
 */
#include "game/colouring/progress/ui_progress_chest.h"

#include "config_game/config_chests_for_progress.pb.h"
#include "engine/scene/object.h"
#include "platform/adapters.h"
#include "platform/random.h"

namespace Tindra {

using namespace Engine;

void UIProgressChest::Init(const MSConfigGame::Chest2Type& chestType) {
    _progressPercent = chestType.progresspercent();
    // Drawn once and kept, so that the tooltip and the reward view show the same reward.
    _reward = chestType.reward(Platform::Get<Platform::IRandom>().Range(0, chestType.reward_size()));
    // A tier outside the icons takes the nearest: of three icons, tier 5 shows the last and -1 the
    // first.
    const Object* shown = _icons[std::clamp(chestType.icontier(), 0, static_cast<int>(_icons.size()) - 1)];
    for (Object* icon : _icons) icon->SetActive(icon == shown);
    Place();
}

// By its anchors, so that it stays at its percentage when the bar changes width.
void UIProgressChest::Place() const {
    Transform& self = GetTransform();
    const float share = Clamp01(static_cast<float>(_progressPercent) / 100);
    const float width = GetObject().Parent()->GetTransform().Size().x;
    const float half = self.Size().x / 2;
    const float x = std::max(half, std::min(width * share, width - half));
    // The anchors carry the percentage and the offset only keeps the chest inside. At 100 percent
    // of a width of 300, a chest 24 wide gets an offset of -12.
    self.SetAnchors({share, 0.5f}, {share, 0.5f});
    self.SetAnchoredPosition({x - width * share, 0});
}

}  // namespace Tindra
