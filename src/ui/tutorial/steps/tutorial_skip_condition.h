// What makes a tutorial's step needless, and the record that a script describes it with.
#pragma once

#include "frame/locator/container_extensions.h"
#include "ui/tutorial/steps/tutorial_fields.h"

namespace Orvane {

class ITutorialActionSkipCondition;

struct TutorialActionSkipConfig {
    // Makes a condition, with its constructor's parameters taken from the scope.
    using ConditionClass = std::unique_ptr<ITutorialActionSkipCondition> (*)(Engine::Resolver&);

    virtual ~TutorialActionSkipConfig() = default;
    virtual ConditionClass ActionSkipType() const = 0;
    // The fields of the derived record.
    virtual void Read(TutorialFields&) {}

    // Tested once before the first action, rather than watched during every one.
    bool OnlyAtStart = false;
};

template <class TCondition>
struct TutorialActionSkipConfigT : TutorialActionSkipConfig {
    ConditionClass ActionSkipType() const final {
        return ContainerExtensions::ActivateInstance<ITutorialActionSkipCondition, TCondition>;
    }
};

class ITutorialActionSkipCondition {
public:
    virtual ~ITutorialActionSkipCondition() = default;

    virtual bool NeedToSkip() const = 0;
    virtual bool OnlyAtStart() const = 0;
    virtual void Initialize(const TutorialActionSkipConfig& config) = 0;
};

// Keeps its configuration; one of another class throws `std::bad_cast`.
template <class TConfig>
class TutorialActionSkipCondition : public ITutorialActionSkipCondition {
public:
    bool OnlyAtStart() const final { return Config.OnlyAtStart; }
    void Initialize(const TutorialActionSkipConfig& config) final {
        Config = dynamic_cast<const TConfig&>(config);
    }

protected:
    TConfig Config;
};

}  // namespace Orvane
