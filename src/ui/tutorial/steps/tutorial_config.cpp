/*
 * Turns a tutorial's JSON into step, skip and action records, picking each record's class by its
 * "Type" from the tables of kinds. Fields that no reader asked for are errors at every level.
 */
#include "ui/tutorial/steps/tutorial_config.h"

#include <fmt/format.h>

#include "engine/core/json.h"

namespace Orvane {
namespace {

// Serves both tables. The check for unread fields must follow the record's own Read, or its fields
// would count as unknown.
auto ReadRecord(const auto& classes, TutorialFields& fields) {
    std::string type;
    fields.Read("Type", type);
    if (!classes.contains(type)) TutorialFields::ThrowUnknown("Type", type);
    auto record = classes.at(type)();
    record->Read(fields);
    fields.RequireAllRead();
    return record;
}

}  // namespace

TutorialConfig TutorialKinds::Parse(const std::string& id, std::string_view json) const {
    TutorialConfig config{.Id = id};
    try {
        // The field readers only point into this document, so it has to outlive them.
        const auto document = nlohmann::json::parse(json);
        TutorialFields fields(document);
        for (TutorialFields& step : fields.Records("Steps")) config.Steps.push_back(ReadStep(step));
        fields.RequireAllRead();
    } catch (const std::exception& fault) {
        throw std::runtime_error(fmt::format("Tutorial {} is unreadable: {}", id, fault.what()));
    }
    return config;
}

TutorialStepConfig TutorialKinds::ReadStep(TutorialFields& fields) const {
    TutorialStepConfig step;
    fields.Read("Id", step.Id);
    if (fields.Has("Skip")) {
        TutorialFields skip = fields.Record("Skip");
        bool onlyAtStart = false;
        // Read before ReadRecord, whose final check would otherwise reject this field as unknown.
        // The record does not exist yet, so a local holds the value until then.
        skip.Read("onlyAtStart", onlyAtStart);
        step.Skip = ReadRecord(_skipConditions, skip);
        step.Skip->OnlyAtStart = onlyAtStart;
    }
    for (TutorialFields& action : fields.Records("Actions"))
        step.Actions.push_back(ReadRecord(_actions, action));
    fields.RequireAllRead();
    return step;
}

}  // namespace Orvane
