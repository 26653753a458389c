/*
 * Shows and hides a single finger view that all calls share. A show by id first works out the
 * object's place in the window, then gets the view from GetInstanceAsync, which loads it and puts
 * it under the UI root if there is none yet, and at last has it follow the object. A show by
 * position skips the lookup and the following.
 */
#include "ui/tutorial/finger/tutorial_finger_service.h"

#include "data/assets/assets_manager_interface.h"
#include "frame/ids/game_object_id_service.h"
#include "ui/elements/ui_root.h"
#include "ui/tutorial/tutorial_targets.h"

namespace Orvane {

using namespace Engine;

TutorialFingerService::TutorialFingerService(IGameObjectIdService& idService,
                                             const TutorialFingerSettings& settings, UIRoot& uiRoot)
    : _idService(idService), _settings(settings), _uiRoot(uiRoot) {}

Task<> TutorialFingerService::ShowFinger(std::string objectId, CancellationToken token, FingerSite siteId) {
    return ShowFinger(std::move(objectId), Vec2(0), token, siteId);
}

Task<> TutorialFingerService::ShowFinger(std::string objectId, Vec2 offset, CancellationToken token,
                                         FingerSite siteId) {
    const Handle target = _idService.TryGet(objectId);
    if (!target) co_return;
    // Reads the target while it is known to exist. The wait below may last for a whole load, so
    // afterwards the object is passed on only as a handle.
    const Vec2 position = TargetWindowPosition(*target, offset);
    const Handle view = co_await GetInstanceAsync(token);
    if (view && view->Show(position, siteId)) view->Follow(target, offset);
}

Task<> TutorialFingerService::ShowFinger(Vec2 position, CancellationToken token, FingerSite siteId) {
    if (const Handle view = co_await GetInstanceAsync(token)) view->Show(position, siteId);
}

// Does not load the view: while no finger has been made there is nothing to hide.
Task<> TutorialFingerService::HideFinger(CancellationToken) {
    if (_fingerInstance) _fingerInstance->Hide();
    return {};
}

Task<Handle<TutorialFingerView>> TutorialFingerService::GetInstanceAsync(CancellationToken token) {
    // Without a template key this gives back an empty handle, which is why the callers test the
    // result.
    if (_fingerInstance || _settings.FingerTemplateKey.empty()) co_return _fingerInstance;
    const auto asset =
        co_await _assetsManager->LoadAssetAsync<TemplateAsset>(_settings.FingerTemplateKey, token);
    // An overlapping first show may have been quicker.
    if (!_fingerInstance) _fingerInstance = asset->Instantiate<TutorialFingerView>(_uiRoot->GetObject());
    co_return _fingerInstance;
}

}  // namespace Orvane
