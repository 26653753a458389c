// A component that registers itself when it is first enabled, and then lives for the whole run.
#pragma once

#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "frame/locator/process_wide.h"

namespace Orvane::Singleton {

template <class T>
class MonoSingleton : public Engine::Component {
public:
    // Null before one was enabled, and while the game quits.
    static T* Instance() { return Quitting() ? nullptr : ProcessWide<State>().instance.Get(); }
    static bool Quitting() { return Engine::Runtime::Current().IsQuitting(); }

protected:
    virtual void OnApplicationQuitCallback() {}
    // Once, after the registration.
    virtual void OnEnableCallback() {}

private:
    struct State {
        Engine::Handle<T> instance;
    };

    void OnEnable() final {
        if (Quitting() || Instance() == this) return;
        if (Instance()) return GetObject().Destroy();
        ProcessWide<State>().instance = static_cast<T*>(this);
        GetObject().KeepAcrossScenes();
        OnEnableCallback();
    }

    void OnQuit() final { OnApplicationQuitCallback(); }
};

}  // namespace Orvane::Singleton
