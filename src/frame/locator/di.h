// The service locator: one object for each type, found from anywhere.
#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Orvane {

// The key is always named at the call, and is exactly that type: `DI::Bind<IOnline>(online)`.
class DI final {
public:
    // Shares the ownership of the service until it is unbound or replaced.
    template <class T>
    static void Bind(std::type_identity_t<std::shared_ptr<T>> service) {
        Store({&typeid(T), std::move(service), std::is_polymorphic_v<T>});
    }

    // For a service that binds itself. It must unbind before it dies.
    template <class T>
    static void Bind(std::type_identity_t<T>& service) {
        Bind<T>(std::shared_ptr<T>(std::shared_ptr<void>(), &service));
    }

    template <class T>
    static void Unbind() {
        Remove(typeid(T));
    }

    // Leaves a successor's binding alone.
    template <class T>
    static void Unbind(const std::type_identity_t<T>& service) {
        if (TryGet<T>() == &service) Unbind<T>();
    }

    // Null, with a warning, when nothing is bound.
    template <class T>
    static T* Get() {
        return GetShared<T>().get();
    }

    // As Get, for a caller that keeps the service across a wait or as a member.
    template <class T>
    static std::shared_ptr<T> GetShared() {
        return std::static_pointer_cast<T>(Require(typeid(T)));
    }

    // Null, silently, when nothing is bound.
    template <class T>
    static T* TryGet() {
        const Binding* binding = Find(typeid(T));
        return binding ? static_cast<T*>(binding->service.get()) : nullptr;
    }

    template <class T>
    static bool Has() {
        return Find(typeid(T)) != nullptr;
    }

    // Every bound object that is a T, whatever it is bound under.
    template <class T>
    static std::vector<T*> GetAll() {
        std::vector<T*> services;
        for (void* service : FindAll(typeid(T))) services.push_back(static_cast<T*>(service));
        return services;
    }

    // Unbinds everything, the newest first, when the game ends.
    static void Clear();

private:
    struct Binding {
        const std::type_info* key;
        std::shared_ptr<void> service;
        bool isPolymorphic;
    };
    struct Table;

    static void Store(Binding binding);
    static void Remove(const std::type_info& key);
    static const Binding* Find(const std::type_info& key);
    static std::shared_ptr<void> Require(const std::type_info& key);
    static std::vector<void*> FindAll(const std::type_info& type);
};

// A member that stands for whichever T is bound at the moment of each use.
template <class T>
class DIVar final {
public:
    T* Value() const { return DI::Get<T>(); }
    bool HasValue() const { return DI::Has<T>(); }
    T* operator->() const { return Value(); }
};

}  // namespace Orvane
