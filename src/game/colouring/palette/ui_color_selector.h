// The palette: a strip with a swatch for each colour that still has fragments to paint.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class ScrollView;
}

namespace Tindra {

class ColorGroup;
class ColorGroups;
class UISingleColor;

class UIColorSelector final : public Engine::Component {
public:
    UIColorSelector(Engine::ScrollView& scroll, Engine::Object& footer) : _scroll(scroll), _footer(footer) {}

    void LinkWithColorGroups(const ColorGroups& colorGroups);

private:
    void RebuildLayout(bool forcePositionUpdate);
    void OnSwatchDetached(UISingleColor& swatch);
    void OnColorSelected(const ColorGroup& group);

    Engine::ScrollView& _scroll;
    Engine::Object& _footer;
    std::vector<UISingleColor*> _spawnedColorViews;  // By group index.
    UISingleColor* _selectedColorView = nullptr;
};

}  // namespace Tindra
