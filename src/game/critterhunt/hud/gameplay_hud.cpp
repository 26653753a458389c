#include "game/critterhunt/hud/gameplay_hud.h"

#include "engine/core/message_broker.h"
#include "game/critterhunt/hud/booster_widgets.h"
#include "game/critterhunt/hud/level_progress_widget.h"
#include "game/critterhunt/level/level_manager_interface.h"
#include "ui/elements/ui_button.h"

namespace Tindra {

using namespace Engine;

GameplayHud::GameplayHud(Refs refs) : _refs(refs) {
    Keep(refs.leaveButton.OnClick.Subscribe([this] { MoveToMeta(); }));
}

void GameplayHud::Inject(Resolver& resolver) {
    Construct(resolver.Resolve<ILevelManager>(), resolver.Resolve<MessageBroker>());
}

void GameplayHud::Construct(ILevelManager& levelManager, MessageBroker& broker) {
    _levelManager = &levelManager;
    _broker = &broker;
}

void GameplayHud::InitializePlayerProgressWidget() {
    _refs.levelProgressWidget.Bind(_refs.levelProgressViewModel);
}

void GameplayHud::InitializeBoosters() {
    _refs.boostersHudController.Initialize();
}

void GameplayHud::MoveToMeta() {
    if (!_levelManager->CanReturnToMeta()) return;
    _broker->Publish(LevelEndMsg{.Success = false});
    _levelManager->ReturnToMeta();
}

}  // namespace Tindra
