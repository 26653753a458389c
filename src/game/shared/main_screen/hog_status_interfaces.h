// What the main screen reads of the hidden-pet mode. The mode binds both in the locator.
#pragma once

#include <string>

#include "engine/core/reactive_property.h"

namespace Tindra {

class IHogCurrentLevel {
public:
    virtual ~IHogCurrentLevel() = default;

    virtual int GetCurrentLevelId() const = 0;
    virtual int GetCurrentLevelIndex() const = 0;  // from 0
    virtual std::string GetCurrentLevelPrefabName() const = 0;
    virtual int GetCurrentLevelFoundItemsCount() const = 0;
};

class IHogDailyStatus {
public:
    virtual ~IHogDailyStatus() = default;

    // Follows the task of whichever day it is.
    virtual const Engine::ReactiveProperty<bool>& IsDailyTaskFinished() const = 0;
};

}  // namespace Tindra
