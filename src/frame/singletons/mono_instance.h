// A component of which each scene has one. It registers itself, and is never created on demand.
#pragma once

#include "engine/core/type_name.h"
#include "engine/log/logger.h"
#include "engine/scene/stage.h"
#include "frame/locator/process_wide.h"

namespace Orvane {

// An override of OnCreate or OnDestroy calls this one first.
template <class T>
class MonoInstance : public Engine::Component {
public:
    // Null, with an error in the log, when the scene has none.
    static T* Instance() {
        if (Current()) return Current().Get();
        auto found = Engine::Stage::Root().FindAllInChildren<T>(Engine::Inactive::Include);
        std::erase_if(found, [](T* each) { return each->GetObject().IsDestroying(); });
        if (found.empty()) {
            cInstanceLog.Error("No instance of {0} found in the scene.", Engine::TypeName<T>());
            return nullptr;
        }
        if (found.size() > 1) {
            cInstanceLog.Error("We found {0} instances of {1}. Select first one", found.size(),
                               Engine::TypeName<T>());
        }
        Current() = found.front();
        return found.front();
    }

protected:
    void OnCreate() override {
        if (!Current()) {
            Current() = static_cast<T*>(this);
        } else if (Current().Get() != this) {
            cInstanceLog.Error("Another instance of {0} already exists in the scene.", Engine::TypeName<T>());
            GetObject().Destroy();
        }
    }

    void OnDestroy() override {
        if (Current().Get() == this) Current() = nullptr;
    }

private:
    struct State {
        Engine::Handle<T> instance;
    };

    static constexpr Engine::Logger cInstanceLog{"MonoInstance"};

    static Engine::Handle<T>& Current() { return ProcessWide<State>().instance; }
};

}  // namespace Orvane
