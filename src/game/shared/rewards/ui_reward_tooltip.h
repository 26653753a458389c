// A bubble that lists what a chest or a pack will give, with a tail that points at it.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/shared/inventory/inventory_item.h"

namespace Engine {
class Text;
}

namespace Tindra {

class UIRewardTooltip final : public Engine::Component {
public:
    static constexpr const char* cAssetKey = "RewardTooltip";

    struct Amount {
        Engine::Object& icon;
        Engine::Text& countText;
    };

    struct Refs {
        Amount hints;
        Amount wands;
        Engine::Object& matchRewardIcon;
        Engine::Object& content;
        Engine::Transform& tooltip;
        Engine::CanvasGroup& canvasGroup;
        Engine::Transform& tail;
    };

    explicit UIRewardTooltip(const Refs& refs) : _refs(refs) {}

    // `offsetY` above the top of `tailPosition`, or as far below it if the window ends there. A positive
    // `maxHorizontalPosition` keeps it between that and its parent's left edge. It does nothing while it is
    // open, and starts again while it is opening.
    void Show(InventoryItems rewards, Engine::Handle<Engine::Object> tailPosition,
              float maxHorizontalPosition, float offsetY);
    Engine::Task<> ShowAsync(InventoryItems rewards, Engine::Handle<Engine::Object> tailPosition,
                             float maxHorizontalPosition, float offsetY, Engine::CancellationToken token);
    // Does nothing while it is opening.
    void Hide();

private:
    void List(const InventoryItems& rewards);
    void PointAt(const Engine::Transform& target, float maxHorizontalPosition, float offsetY);

    Refs _refs;
    Engine::Tween _showTween;
    Engine::Tween _hideTween;
    Engine::CancellationTokenSource _pendingShow;
    bool _openingInProgress = false;
};

// A layer over the whole parent, closed, which lets the pointer through.
Engine::Object& BuildRewardTooltip(Engine::Object& parent);

}  // namespace Tindra
