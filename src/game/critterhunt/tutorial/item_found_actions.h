// The tutorial action that waits for a pet to be tapped, and the skip condition that counts found pets.
#pragma once

#include "engine/core/message_broker.h"
#include "game/critterhunt/level/level_model.h"
#include "ui/tutorial/steps/tutorial_action.h"
#include "ui/tutorial/steps/tutorial_skip_condition.h"

namespace Tindra {

struct WaitForItemFoundConfig final : Orvane::TutorialActionConfigT<class WaitForItemFoundAction> {
    // Also the default below, so a config whose itemId is left alone accepts a click on any pet.
    static constexpr int cAnyItem = -1;

    int itemId = cAnyItem;

    void Read(Orvane::TutorialFields& fields) override { fields.Read("itemId", itemId); }
};

// The broker is held by reference, so it must outlive the action. A click published before the
// action runs does not count, since it listens only while running.
class WaitForItemFoundAction final : public Orvane::TutorialAction<WaitForItemFoundConfig> {
public:
    explicit WaitForItemFoundAction(Engine::MessageBroker& broker) : _broker(broker) {}

    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override;

private:
    Engine::MessageBroker& _broker;
};

struct WaitForItemFoundActionSkipConfig final
    : Orvane::TutorialActionSkipConfigT<class WaitForItemFoundActionSkipCondition> {
    // At 0 the step is skipped even before the first pet is collected.
    int Count = 0;

    void Read(Orvane::TutorialFields& fields) override { fields.Read("Count", Count); }
};

class WaitForItemFoundActionSkipCondition final
    : public Orvane::TutorialActionSkipCondition<WaitForItemFoundActionSkipConfig> {
public:
    explicit WaitForItemFoundActionSkipCondition(ILevelModel& levelProgressModel)
        : _levelProgressModel(levelProgressModel) {}

    bool NeedToSkip() const override {
        // Compares the level's total so far, not what was found since the step began. With a Count
        // of 3, two collected pets keep the step, and three or four skip it.
        return _levelProgressModel.CollectedItemsCount().Value() >= Config.Count;
    }

private:
    ILevelModel& _levelProgressModel;
};

}  // namespace Tindra
