// Points the tutorials' finger at an object or a position. The finger is made on first use, and kept.
#pragma once

#include <string>

#include "engine/tasks/task.h"
#include "frame/locator/di.h"
#include "ui/tutorial/finger/tutorial_finger_view.h"

namespace Orvane {

class IAssetsManager;
class IGameObjectIdService;
class UIRoot;

struct TutorialFingerSettings {
    int FingerLayer = 2450;
    // Without one no finger is shown.
    std::string FingerTemplateKey = TutorialFingerView::cTemplateName;
};

class ITutorialFingerService {
public:
    virtual ~ITutorialFingerService() = default;

    // An id that is not registered changes nothing. The offset is in the units of the object's canvas, or
    // else of the world.
    virtual Engine::Task<> ShowFinger(std::string objectId, Engine::CancellationToken token,
                                      FingerSite siteId) = 0;
    virtual Engine::Task<> ShowFinger(std::string objectId, Engine::Vec2 offset,
                                      Engine::CancellationToken token, FingerSite siteId) = 0;
    // The position is in window pixels.
    virtual Engine::Task<> ShowFinger(Engine::Vec2 position, Engine::CancellationToken token,
                                      FingerSite siteId) = 0;
    virtual Engine::Task<> HideFinger(Engine::CancellationToken token) = 0;
};

class TutorialFingerService final : public ITutorialFingerService {
public:
    TutorialFingerService(IGameObjectIdService& idService, const TutorialFingerSettings& settings,
                          UIRoot& uiRoot);

    Engine::Task<> ShowFinger(std::string objectId, Engine::CancellationToken token,
                              FingerSite siteId) override;
    Engine::Task<> ShowFinger(std::string objectId, Engine::Vec2 offset, Engine::CancellationToken token,
                              FingerSite siteId) override;
    Engine::Task<> ShowFinger(Engine::Vec2 position, Engine::CancellationToken token,
                              FingerSite siteId) override;
    Engine::Task<> HideFinger(Engine::CancellationToken token) override;

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    Engine::Task<Engine::Handle<TutorialFingerView>> GetInstanceAsync(Engine::CancellationToken token);

    IGameObjectIdService& _idService;
    const TutorialFingerSettings& _settings;
    Engine::Handle<UIRoot> _uiRoot;
    DIVar<IAssetsManager> _assetsManager;
    Engine::Handle<TutorialFingerView> _fingerInstance;
    Engine::TaskScope _tasks;
};

}  // namespace Orvane
