// A view that reports its showing to analytics as a screen, and chooses what stays visible above it.
#pragma once

#include "game/shared/views/view_base.h"

namespace Tindra {

// Flags. The tab bar lies below the consumables, so what shows the one shows the other too.
enum class VisibleSceneObject { None = 0, Consumables = 1, Tabs = 2 };

constexpr VisibleSceneObject operator|(VisibleSceneObject left, VisibleSceneObject right) {
    return static_cast<VisibleSceneObject>(static_cast<int>(left) | static_cast<int>(right));
}

struct ScreenSettings {
    // A request's events override these two.
    std::string defaultScreenId;
    std::string defaultTabId;
    VisibleSceneObject visibleSceneObjects = VisibleSceneObject::None;
};

class ScreenBase : public ViewBase {
public:
    explicit ScreenBase(ScreenSettings settings = {}) : _settings(std::move(settings)) {}

    VisibleSceneObject VisibleSceneObjects() const { return _settings.visibleSceneObjects; }
    bool LeavesVisible(VisibleSceneObject objects) const {
        return (VisibleSceneObjects() | objects) == VisibleSceneObjects();
    }

    void LogOnShow() override;

private:
    ScreenSettings _settings;
};

}  // namespace Tindra
