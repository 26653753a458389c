/*
 * Counts the pets found by a tap and shows a praise label over the one that completes the period.
 * Start sets the counter and creates the labels' parent before it subscribes, since the handler
 * uses both. PlayLabel takes its words from a shuffled queue.
 */
#include "game/critterhunt/effects/reward_labels_service.h"

#include "data/localization/localization_manager.h"
#include "frame/utils/collection_extensions.h"
#include "game/critterhunt/common/hog_messages.h"
#include "game/critterhunt/effects/hog_pool_factory.h"
#include "game/critterhunt/level/level_config_provider.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

RewardLabelsService::RewardLabelsService(MessageBroker& broker, ILevelConfigProvider& configProvider)
    : _broker(broker), _config(configProvider.GetRewardLabelConfig()) {}

void RewardLabelsService::Start() {
    ResetClicksCounter();
    _parent = Object::Create("RewardLabels");
    _itemClicked = _broker.Subscribe<ItemClickedMsg>([this](const ItemClickedMsg& click) {
        // The old value is compared: with a periodicity of 6 the counter runs from 6 to 1, and the
        // sixth tap plays a label.
        if (_clicksCount-- != 1) return;
        ResetClicksCounter();
        PlayLabel(click.ItemPosition);
    });
}

void RewardLabelsService::PlayLabel(Vec2 position) {
    // A new round is shuffled on its own, so its first word may repeat the last one of the round
    // before.
    if (_labelsQueue.empty()) {
        CollectionExtensions::Shuffle(_config.Labels);
        _labelsQueue.assign(_config.Labels.begin(), _config.Labels.end());
    }
    RewardLabelItem& label = HogPoolFactory::SpawnRewardLabel(*_parent);
    label.GetTransform().SetPosition(position);
    label.SetText(LocalizationManager::GetText(_labelsQueue.front()));
    label.PlayRewardAnimation();
    _labelsQueue.pop_front();
}

}  // namespace Tindra
