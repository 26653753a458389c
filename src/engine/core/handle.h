// A reference that knows when its target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

// Derive from this to be reachable through a `Handle`.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    std::weak_ptr<const void> Life() const { return _life; }

protected:
    // Makes every handle test false ahead of the destructor.
    void ExpireHandles() { _life.reset(); }

private:
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

namespace Detail {
[[noreturn]] void ThrowDeadHandle();
}

// `T` is a `Tracked` class, or an interface that the tracked target implements.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* target) : _target(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Tracked, U>) {
            _life = target->Life();
        } else {
            _life = dynamic_cast<const Tracked&>(*target).Life();
        }
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U& target) : Handle(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    explicit operator bool() const { return !_life.expired(); }

    // These throw `std::logic_error` once the target is gone.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (_life.expired()) Detail::ThrowDeadHandle();
        return *_target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

template <class T>
Handle(T*) -> Handle<T>;

template <std::derived_from<Tracked> T>
Handle(T&) -> Handle<T>;

}  // namespace Engine
