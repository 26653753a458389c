// The screen that covers a scene change, as the scene controller sees it. It binds itself in the locator.
#pragma once

namespace Orvane {

class ISceneTransition {
public:
    virtual ~ISceneTransition() = default;

    virtual void ShowLoading() = 0;
    virtual void HideLoading() = 0;
};

}  // namespace Orvane
