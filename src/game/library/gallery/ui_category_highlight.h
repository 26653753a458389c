// The pill that slides under the selected category's name.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Tindra {

class UICategoryTab;

// Its object is centred on its parent, and inactive until there is a tab to sit on.
class UiCategoryHighlight final : public Engine::Component {
public:
    // It becomes the tab's first child.
    void CenterOnTab(UICategoryTab& tab);
    void ClearTween();

private:
    void OnEnable() override;

    Engine::Vec2 SizeOnTab() const;

    Engine::Handle<UICategoryTab> _cachedTab;
    Engine::Tween _tweenAlign;
    Engine::Tween _tweenBox;
};

}  // namespace Tindra
