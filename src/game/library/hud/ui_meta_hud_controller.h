// Hides the counters and the settings button while a screen that needs their room is open.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace Tindra {

class UIMetaHUDController final : public Engine::Component {
public:
    struct Refs {
        Engine::Object& wands;
        Engine::Object& hints;
        Engine::Object& currencyBackground;
        Engine::Object& settings;
        Engine::Handle<Engine::Object> critterHuntFeatureButton;
    };

    explicit UIMetaHUDController(Refs refs) : _refs(std::move(refs)) {}

    void Init();
    void Clear() { _viewEvents.Clear(); }
    void UpdateItems(bool wandsVisible, bool hintsVisible, bool settingVisible) const;

private:
    void EnableAll() const { UpdateItems(true, true, true); }
    void OnViewOpened(const std::string& viewName) const;

    Refs _refs;
    Engine::Subscriptions _viewEvents;
};

}  // namespace Tindra
