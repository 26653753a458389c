/*
 * Takes the player out of the level and starts the HUD's widgets. The leave button and the back
 * key both end in MoveToMeta, which needs the level manager and the broker from Inject. Initialize
 * is a separate step that binds the progress and booster widgets once the screen is shown.
 */
#include "game/critterhunt/hud/gameplay_hud.h"

#include "engine/core/message_broker.h"
#include "engine/core/runtime.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "game/critterhunt/hud/booster_widgets.h"
#include "game/critterhunt/hud/level_progress_widget.h"
#include "game/critterhunt/level/level_manager_interface.h"
#include "ui/elements/ui_button.h"

namespace Tindra {

using namespace Engine;

namespace {

// Popups, tutorials and boosters keep the back key from a button just as they keep a finger from it.
bool IsInReach(const Object& button) {
    auto& events = Runtime::Current().Get<EventSystem>();
    const Vec2 middle = button.GetTransform().WorldRect().Center();
    // The topmost object at the button's centre decides. The button's own icon would pass, while a
    // popup drawn over it would not, and neither does a spot where nothing is hit.
    const Handle<Object> top = events.Raycast(middle).object;
    return events.Admits(middle) && top && top->IsInside(button);
}

}  // namespace

GameplayHud::GameplayHud(Refs refs) : _refs(refs) {
    Keep(refs.leaveButton.OnClick.Subscribe([this] { MoveToMeta(); }));
    Keep(Runtime::Current().Get<Input>().OnBack.Subscribe([this] {
        if (IsInReach(_refs.leaveButton.GetObject())) MoveToMeta();
    }));
}

void GameplayHud::Inject(Resolver& resolver) {
    Construct(resolver.Resolve<ILevelManager>(), resolver.Resolve<MessageBroker>());
}

void GameplayHud::Construct(ILevelManager& levelManager, MessageBroker& broker) {
    _levelManager = &levelManager;
    _broker = &broker;
}

void GameplayHud::Initialize() {
    InitializePlayerProgressWidget();
    InitializeBoosters();
}

void GameplayHud::InitializePlayerProgressWidget() {
    _refs.levelProgressWidget.Bind(_refs.levelProgressViewModel);
}

void GameplayHud::InitializeBoosters() {
    _refs.boostersHudController.Initialize();
}

void GameplayHud::MoveToMeta() {
    // Asked first, so that a refused exit publishes nothing and the level goes on.
    if (!_levelManager->CanReturnToMeta()) return;
    // Published before the return starts, so listeners hear that the level was not won before the
    // level manager begins to leave it.
    _broker->Publish(LevelEndMsg{.Success = false});
    _levelManager->ReturnToMeta();
}

}  // namespace Tindra
