// Collects what a dependency scope will offer.
#pragma once

#include "engine/scope/resolver.h"

namespace Engine {

// One registration, reachable as its own type and as whatever `As` adds.
template <class T>
class Registration {
public:
    explicit Registration(Detail::ServiceEntry& entry) : _entry(entry) {}

    template <class... Faces>
    Registration& As() {
        (AddFace<Faces>(), ...);
        return *this;
    }

    // A new instance for every request, each kept until the scope ends.
    Registration& Transient() {
        _entry.isTransient = true;
        return *this;
    }

private:
    template <class Face>
    void AddFace() {
        _entry.faces.emplace_back(
            typeid(Face), [](void* self) -> void* { return static_cast<Face*>(static_cast<T*>(self)); });
    }

    Detail::ServiceEntry& _entry;
};

class ScopeBuilder final {
public:
    // `builder.Register<LevelManager>().As<ILevelManager>()`: see `Resolver::Construct`.
    template <class T>
    Registration<T> Register() {
        return Register<T>([](Resolver& resolver) { return resolver.Construct<T>(); });
    }

    template <class T>
    Registration<T> Register(std::function<std::shared_ptr<T>(Resolver&)> build) {
        Registration<T> registration = Add<T>(std::move(build));
        _entries.back()->end = [](void* self) {
            [[maybe_unused]] T& service = *static_cast<T*>(self);
            if constexpr (TaskOwner<T>) service.Tasks().EndAll();
            if constexpr (std::is_base_of_v<IDisposable, T>) static_cast<IDisposable&>(service).Dispose();
        };
        if constexpr (std::is_base_of_v<IInitializable, T>) registration.template As<IInitializable>();
        if constexpr (std::is_base_of_v<IStartable, T>) registration.template As<IStartable>();
        return registration;
    }

    // Something that another owns, such as a component of the scene. The scope neither starts nor ends it.
    template <class T>
    Registration<T> RegisterInstance(T& instance) {
        return Add<T>(
            [&instance](Resolver&) { return std::shared_ptr<T>(std::shared_ptr<void>(), &instance); });
    }

    std::unique_ptr<Resolver> Build(Resolver* parent = nullptr) {
        return std::make_unique<Resolver>(std::move(_entries), parent);
    }

private:
    template <class T>
    Registration<T> Add(std::function<std::shared_ptr<void>(Resolver&)> build) {
        _entries.push_back(std::make_shared<Detail::ServiceEntry>(
            Detail::ServiceEntry{.type = typeid(T), .build = std::move(build)}));
        return Registration<T>(*_entries.back()).template As<T>();
    }

    std::vector<std::shared_ptr<Detail::ServiceEntry>> _entries;
};

}  // namespace Engine
