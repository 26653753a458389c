// A component with one instance, which the first access finds in the scene or creates.
#pragma once

#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/log/logger.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "frame/locator/process_wide.h"

namespace Orvane {

// A T with a `static constexpr const char* cPrefabName` is created from the template of that name, any other
// on an empty object. An override of OnCreate or OnDestroy calls this one first.
template <class T>
class MonoSingleton : public Engine::Component {
public:
    // Null only while the game quits. Throws when the template is missing.
    static T* Instance() {
        if (!Current() && !Engine::Runtime::Current().IsQuitting()) CreateInstance();
        return Current().Get();
    }

    // For those who have nothing to say to an instance that does not exist yet, such as a teardown.
    static T* ExistingInstance() { return Current().Get(); }

    // Lets the object survive scene changes.
    void SetPersistent() {
        _isPersistent = true;
        GetObject().SetParent(Engine::Stage::Root());
        GetObject().KeepAcrossScenes();
    }

    // `Instance()->Touch()` says that the creation is all that is wanted.
    void Touch() const {}

protected:
    explicit MonoSingleton(bool isPersistent = false) : _isPersistent(isPersistent) {}

    void OnCreate() override {
        if (_isPersistent) SetPersistent();
        if (!Current()) {
            if (_isPersistent) Adopt(static_cast<T&>(*this));
        } else if (Current().Get() != this) {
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

    static constexpr Engine::Logger cSingletonLog{"MonoSingleton"};

    static Engine::Handle<T>& Current() { return ProcessWide<State>().instance; }

    static std::vector<T*> FindLiving() {
        auto found = Engine::Stage::Root().FindAllInChildren<T>();
        std::erase_if(found, [](T* each) { return each->GetObject().IsDestroying(); });
        return found;
    }

    static void CreateInstance() {
        if (const auto found = FindLiving(); !found.empty()) return Adopt(*found.front());
        if constexpr (requires { T::cPrefabName; }) {
            Engine::Object& object = InstantiatePrefab(T::cPrefabName);
            if (!Current()) Current() = object.Get<T>();
        } else {
            Current() = Engine::Object::Create(Engine::TypeName<T>()).template Add<T>();
        }
    }

    static void Adopt(T& instance) {
        Current() = instance;
        auto others = FindLiving();
        std::erase(others, &instance);
        if (others.empty()) return;
        cSingletonLog.Warn(
            "There is more than one instance of Singleton of type \"{0}\". Keeping the first one. "
            "Destroying the others.",
            Engine::TypeName<T>());
        for (T* other : others) other->GetObject().Destroy();
    }

    static Engine::Object& InstantiatePrefab(const std::string& name) {
        const auto& templates = Engine::Templates::Current();
        if (!templates.Has(name)) {
            throw std::logic_error(
                fmt::format("Could not find Prefab \"{0}\" on Resources for Singleton of type \"{1}\".", name,
                            Engine::TypeName<T>()));
        }
        Engine::Object& object = templates.Instantiate(name, Engine::Stage::Root());
        object.SetName(name);
        cSingletonLog.Debug(
            "MonoSingleton for type \"{0}\" was instantiated from prefab  \"{1}\". Are u OK with that?",
            Engine::TypeName<T>(), name);
        return object;
    }

    bool _isPersistent;
};

}  // namespace Orvane
