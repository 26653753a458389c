// Gives a plain class one current instance, which its owner creates and may replace.
#pragma once

#include <concepts>
#include <memory>

#include "frame/locator/process_wide.h"

namespace Orvane {

template <class T>
class SingletonCustomCreated {
public:
    // Null until it is created. A copy of the pointer keeps a replaced instance alive.
    static std::shared_ptr<T> Instance() { return ProcessWide<State>().instance; }

    static std::shared_ptr<T> CreateInstance() { return CreateImplInstance<T>(); }

    template <std::derived_from<T> TImpl>
    static std::shared_ptr<TImpl> CreateImplInstance() {
        auto instance = std::make_shared<TImpl>();
        ProcessWide<State>().instance = instance;
        return instance;
    }

private:
    struct State {
        std::shared_ptr<T> instance;
    };
};

}  // namespace Orvane
