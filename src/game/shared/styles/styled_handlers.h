// Components that paint a camera, a label or an image on their object in the colour of a group, when asked.
#pragma once

#include "engine/scene/component.h"
#include "game/shared/styles/ui_style.h"

namespace Tindra {

class BaseStyledHandler : public Engine::Component {
public:
    explicit BaseStyledHandler(StyledColorGroup colorGroup, bool autoUpdate = true)
        : _colorGroup(colorGroup), _autoUpdate(autoUpdate) {}

    StyledColorGroup ColorGroup() const { return _colorGroup; }
    // Whether a change of group is painted at once.
    bool HasAutoUpdateFlag() const { return _autoUpdate; }
    void SetColorGroup(StyledColorGroup colorGroup);

    virtual void ApplyStyle() = 0;

private:
    StyledColorGroup _colorGroup;
    bool _autoUpdate;
};

class StyledCamera final : public BaseStyledHandler {
public:
    using BaseStyledHandler::BaseStyledHandler;
    void ApplyStyle() override;
};

class StyledFont final : public BaseStyledHandler {
public:
    using BaseStyledHandler::BaseStyledHandler;
    void ApplyStyle() override;
};

class StyledProceduralImage final : public BaseStyledHandler {
public:
    using BaseStyledHandler::BaseStyledHandler;
    void ApplyStyle() override;
};

}  // namespace Tindra
