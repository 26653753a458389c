// The services of one dependency scope: each built on first use, and ended with the scope.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/tasks/task_scope.h"

namespace Engine {

class Object;
class Resolver;

// A service that implements one of these is an entry point: the scope builds it unasked. All are initialised
// in the order of registration as the scope is built, and started in that order on its first frame.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class IStartable {
public:
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

// Called when the scope ends, newest service first, while the scene's objects are still there.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// A component that takes services from the scope, after its `OnCreate` and `OnEnable`.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(Resolver& resolver) = 0;
};

namespace Detail {

struct ServiceEntry {
    std::type_index type;
    std::function<std::shared_ptr<void>(Resolver&)> build;
    void (*end)(void*) = nullptr;
    std::vector<std::pair<std::type_index, void* (*)(void*)>> faces;
    bool isTransient = false;
    bool isBuilding = false;
    std::shared_ptr<void> instance;
};

}  // namespace Detail

class Resolver final : public Tracked {
public:
    Resolver(std::vector<std::shared_ptr<Detail::ServiceEntry>> entries, Resolver* parent);
    ~Resolver() override;

    // The last registered under that type, here or else in the parent. `Resolve` throws if there is none.
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(Find(typeid(T)));
    }

    template <class T>
    T& Resolve() {
        if (T* service = TryResolve<T>()) return *service;
        ThrowUnregistered(typeid(T));
    }

    // All of this scope's, in the order of registration.
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> all;
        for (void* service : FindAll(typeid(T))) all.push_back(static_cast<T*>(service));
        return all;
    }

    // A new `T`, made by its shortest constructor. Each parameter is a reference to a service or the
    // resolver.
    template <class T, std::size_t Count = 0>
    std::unique_ptr<T> Construct() {
        static_assert(Count <= cMostDependencies, "No constructor takes only references to services");
        return ConstructFrom<T>(std::make_index_sequence<Count>());
    }

    // Injects the components of an object and of all below it, inactive ones included.
    void InjectInto(Object& object);
    Object& Instantiate(const std::string& templateName, Object& parent);

    // Ends the tasks of the services and disposes them. They are destroyed with the resolver.
    void Dispose();

private:
    static constexpr std::size_t cMostDependencies = 20;

    template <class Owner, std::size_t>
    struct Dependency {
        Resolver& resolver;

        template <class T>
            requires(std::is_class_v<T> && !std::is_same_v<std::remove_const_t<T>, Owner>)
        operator T&() const {
            return resolver.Resolve<std::remove_const_t<T>>();
        }
    };

    template <class T, std::size_t... Index>
    std::unique_ptr<T> ConstructFrom(std::index_sequence<Index...>) {
        if constexpr (std::is_constructible_v<T, Dependency<T, Index>...>) {
            return std::make_unique<T>(Dependency<T, Index>{*this}...);
        } else if constexpr (sizeof...(Index) <= cMostDependencies) {
            return Construct<T, sizeof...(Index) + 1>();
        }
    }

    struct Built {
        std::shared_ptr<void> instance;
        void (*end)(void*);
    };

    [[noreturn]] static void ThrowUnregistered(std::type_index type);
    void* Find(std::type_index type);
    std::vector<void*> FindAll(std::type_index type);
    void* InstanceAs(Detail::ServiceEntry& entry, std::type_index type);

    std::vector<std::shared_ptr<Detail::ServiceEntry>> _entries;
    std::vector<Built> _built;
    Handle<Resolver> _parent;
};

}  // namespace Engine
