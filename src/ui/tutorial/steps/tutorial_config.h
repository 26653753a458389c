// A tutorial as data, and the table of the record classes that its file may name. See docs/tutorials.md.
#pragma once

#include <map>

#include "engine/core/type_name.h"
#include "ui/tutorial/steps/tutorial_action.h"
#include "ui/tutorial/steps/tutorial_skip_condition.h"

namespace Orvane {

struct TutorialStepConfig {
    std::string Id;
    // Null for a step that cannot be skipped.
    std::unique_ptr<TutorialActionSkipConfig> Skip;
    std::vector<std::unique_ptr<TutorialActionConfig>> Actions;
};

struct TutorialConfig {
    std::string Id;
    std::vector<TutorialStepConfig> Steps;
};

class TutorialKinds final {
public:
    // A record's "Type" is the name of its class.
    template <class... TConfig>
    void AddActions() {
        (Add<TConfig>(_actions), ...);
    }
    template <class... TConfig>
    void AddSkipConditions() {
        (Add<TConfig>(_skipConditions), ...);
    }

    // Throws `std::runtime_error`, naming the tutorial, for any fault in the text.
    TutorialConfig Parse(const std::string& id, std::string_view json) const;

private:
    template <class Base>
    using Table = std::map<std::string, std::unique_ptr<Base> (*)()>;

    template <class TConfig, class Base>
    static void Add(Table<Base>& table) {
        table[Engine::TypeName<TConfig>()] = []() -> std::unique_ptr<Base> {
            return std::make_unique<TConfig>();
        };
    }

    TutorialStepConfig ReadStep(TutorialFields& fields) const;

    Table<TutorialActionConfig> _actions;
    Table<TutorialActionSkipConfig> _skipConditions;
};

}  // namespace Orvane
