// The application-wide bus of typed signals, bound in the locator as ISignalTower.
#pragma once

#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Orvane {

struct ISignal {};

template <std::derived_from<ISignal> TSignal>
class ISignalObserver {
public:
    ISignalObserver() = default;
    ISignalObserver(const ISignalObserver&) = delete;
    ISignalObserver& operator=(const ISignalObserver&) = delete;
    virtual ~ISignalObserver() = default;

    virtual void ReceiveSignal(const TSignal& signal) = 0;

private:
    friend class ISignalTower;

    // Lets the tower pass over a receiver that died while it was registered.
    const std::shared_ptr<void> _self{this, [](void*) {}};
};

// A signal reaches the receivers of the type named at the call, not those of its run-time class.
class ISignalTower {
public:
    virtual ~ISignalTower() = default;

    template <class TSignal>
    void Register(ISignalObserver<TSignal>& observer) {
        Add(typeid(TSignal), observer._self);
    }

    template <class TSignal>
    void Unregister(ISignalObserver<TSignal>& observer) {
        Remove(typeid(TSignal), observer._self);
    }

    // Calls those who were registered when the send began, in the order of their registration.
    template <std::derived_from<ISignal> TSignal>
    void FireSignal(const TSignal& signal) {
        for (const std::weak_ptr<void>& entry : ObserversOf(typeid(TSignal))) {
            if (auto* observer = static_cast<ISignalObserver<TSignal>*>(entry.lock().get())) {
                observer->ReceiveSignal(signal);
            }
        }
    }

    virtual void Clear() = 0;

protected:
    using Observers = std::vector<std::weak_ptr<void>>;

private:
    virtual void Add(std::type_index signal, const std::shared_ptr<void>& observer) = 0;
    virtual void Remove(std::type_index signal, const std::shared_ptr<void>& observer) = 0;
    virtual Observers ObserversOf(std::type_index signal) const = 0;
};

class SignalTower final : public ISignalTower {
public:
    void Clear() override;

private:
    void Add(std::type_index signal, const std::shared_ptr<void>& observer) override;
    void Remove(std::type_index signal, const std::shared_ptr<void>& observer) override;
    Observers ObserversOf(std::type_index signal) const override;

    std::unordered_map<std::type_index, Observers> _signalObservers;
};

}  // namespace Orvane
