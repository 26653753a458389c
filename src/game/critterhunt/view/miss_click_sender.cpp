/*
 * A click that ends near where it was pressed first uses up a free miss. Once none are left, it
 * publishes `MissClickMsg` at the hit's world position, at most once per timeout. An
 * `ItemClickedMsg` refills the free misses but leaves the timer alone. `Construct` has to run
 * before the first click, since it supplies the broker and the limits.
 */
#include "game/critterhunt/view/miss_click_sender.h"

#include "frame/utils/vector2_extensions.h"
#include "game/critterhunt/common/hog_messages.h"
#include "game/critterhunt/level/level_config_provider.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

void MissClickSender::Inject(Resolver& resolver) {
    Construct(resolver.Resolve<MessageBroker>(), resolver.Resolve<ILevelConfigProvider>());
}

void MissClickSender::Construct(MessageBroker& broker, ILevelConfigProvider& configProvider) {
    _broker = &broker;
    _inputConfig = configProvider.GetInputConfig();
    // The config must already be copied, because the refill reads `MissClickAttempts` from it.
    ResetMissClicks();
    Keep(broker.Subscribe<ItemClickedMsg>([this](const ItemClickedMsg&) { ResetMissClicks(); }));
}

void MissClickSender::ResetMissClickTimout() {
    _lastMissClickTime = Time::Real();
}

void MissClickSender::OnPointerClick(const PointerEvent& event) {
    // A press that moved as far as the threshold is a drag, and costs nothing.
    if (Vector2Extensions::TargetMagnitude(event.position - event.pressPosition) >=
        _inputConfig.DragThreshold)
        return;
    if (_freeMissClicks > 0) {
        --_freeMissClicks;
    } else if (Time::Real() - _lastMissClickTime >= Seconds(_inputConfig.MissClickTimeoutSeconds)) {
        _broker->Publish(MissClickMsg{event.hit.worldPosition});
        ResetMissClickTimout();
    }
}

}  // namespace Tindra
