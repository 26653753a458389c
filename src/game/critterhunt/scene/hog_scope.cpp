/*
 * Wires the services, states and watchers of the hidden-pet scene into one scope. Configure lets
 * the mono installers register first, then adds the level runtime, the entry points and the
 * message broker. Services go in under the interface that the constructors of the level manager,
 * the states and the triggers ask for, so those classes never name a concrete service.
 * Collaborators that are not registered here, such as the player progress provider, have to come
 * from an installer or a parent scope.
 */
#include "game/critterhunt/scene/hog_scope.h"

#include "frame/commands/command_executor.h"
#include "frame/ids/game_object_id_service.h"
#include "frame/state_machine/state_machine.h"
#include "game/critterhunt/ads/advertisement_preparer.h"
#include "game/critterhunt/ads/banner_service.h"
#include "game/critterhunt/analytics/core_analytics_tracker.h"
#include "game/critterhunt/audio/music_service.h"
#include "game/critterhunt/boosters/bone_booster_handler.h"
#include "game/critterhunt/boosters/hint_booster_handler.h"
#include "game/critterhunt/camera/camera_border.h"
#include "game/critterhunt/camera/camera_model.h"
#include "game/critterhunt/effects/reward_labels_service.h"
#include "game/critterhunt/hud/level_hud_manager.h"
#include "game/critterhunt/input/game_interaction_service.h"
#include "game/critterhunt/input/ui_input_system.h"
#include "game/critterhunt/level/boosters_service.h"
#include "game/critterhunt/level/level_model.h"
#include "game/critterhunt/level/player_health_model.h"
#include "game/critterhunt/scene/hog_initializer.h"
#include "game/critterhunt/states/gameplay_state.h"
#include "game/critterhunt/states/level_manager.h"
#include "game/critterhunt/states/level_triggers.h"
#include "game/critterhunt/states/lose_state.h"
#include "game/critterhunt/states/win_state.h"
#include "game/critterhunt/view/level_view_factory.h"
#include "game/shared/critterhunt/hog_player_progress_provider_interface.h"
#include "ui/elements/ui_manager_interface.h"
#include "ui/tutorial/tutorial_service_interface.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

void RegisterLevelRuntime(ScopeBuilder& builder) {
    // LevelManager fills this model on each load, and GameWinTrigger watches its progress through
    // the same interface.
    builder.Register<LevelModel>().As<ILevelModel>();
    builder.Register<LevelManager>().As<ILevelManager>();
    builder.Register<LevelViewFactory>().As<ILevelViewFactory>();
    builder.Register<LevelHudManager>().As<ILevelHudManager>();
    builder.Register<LevelConfigProvider>().As<ILevelConfigProvider>();
    builder.Register<CameraModel>().As<ICameraModel>();
    builder.Register<StateMachine>().As<IStateMachine>();
    builder.Register<Factory>().As<IFactory>();
    builder.Register<CameraBorder>().As<ICameraBorder>();
    builder.Register<GameInteractionService>().As<IGameInteractionService>();
    builder.Register<PlayerHealthModel>().As<IPlayerHealthModel>();
    builder.Register<UIInputSystem>().As<IUIInputSystem>();
    builder.Register<BannerService>().As<IBannerService>();
    builder.Register<GameObjectIdService>().As<IGameObjectIdService>();
    // Both handlers share one interface on purpose: BoostersService collects them with ResolveAll.
    // A further booster needs only another line like these two.
    builder.Register<HintBoosterHandler>().As<IBoosterHandler>();
    builder.Register<BoneBoosterHandler>().As<IBoosterHandler>();
    // The states have no interface, because the state machine is asked for them by type, as in
    // GoTo<WinState>().
    builder.Register<GameplayState>();
    builder.Register<WinState>();
    builder.Register<LoseState>();
}

// All are initialised before any is started, so the triggers start on a level that has its values.
void RegisterEntryPoints(ScopeBuilder& builder) {
    builder.Register<AdvertisementPreparer>();
    // Needs a factory because its constructor takes the whole set of booster handlers rather than
    // one service. The lambda gets a Resolver, so the handlers are looked up when the service is
    // built, not while the scope is being configured.
    builder
        .Register<BoostersService>([](Resolver& scope) {
            return std::make_shared<BoostersService>(scope.ResolveAll<IBoosterHandler>());
        })
        .As<IBoostersService>();
    // The two triggers and the miss handler do nothing until their Start subscribes them.
    builder.Register<GameWinTrigger>();
    builder.Register<GameLoseTrigger>();
    builder.Register<MissClickHandler>();
    builder.Register<HogInitializer>();
    builder.Register<RewardLabelsService>();
    builder.Register<CoreAnalyticsTracker>();
}

}  // namespace

void HogScope::Configure(ScopeBuilder& builder) {
    ScopeExtensions::RegisterMonoInstallers(*this, builder);
    RegisterLevelRuntime(builder);
    RegisterEntryPoints(builder);
    // WinState publishes the end of the level on this broker and MissClickHandler listens on it
    // for misses, so publishers and listeners must share it.
    builder.Register<MessageBroker>();
}

}  // namespace Tindra
