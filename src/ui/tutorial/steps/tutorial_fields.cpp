/*
 * Reads typed values from one JSON object and notes each name taken, so that RequireAllRead can
 * find the names left over. It keeps a pointer to the object, which must outlive it.
 */
#include "ui/tutorial/steps/tutorial_fields.h"

#include <fmt/format.h>

#include "engine/core/json.h"
#include "frame/ids/id_component.h"

namespace Orvane {

using Json = nlohmann::json;

template <class T>
void TutorialFields::ReadIfThere(const char* name, T& value) {
    if (Has(name)) Take(name).get_to(value);
}

void TutorialFields::Read(const char* name, bool& value) {
    ReadIfThere(name, value);
}

void TutorialFields::Read(const char* name, int& value) {
    ReadIfThere(name, value);
}

void TutorialFields::Read(const char* name, float& value) {
    ReadIfThere(name, value);
}

void TutorialFields::Read(const char* name, std::string& value) {
    ReadIfThere(name, value);
}

void TutorialFields::Read(const char* name, IdAsset& value) {
    ReadIfThere(name, value.Id);
}

void TutorialFields::Read(const char* name, Engine::Vec2& value) {
    // Starts from the present value, so a missing field writes the same numbers back. With `[3,
    // 4]` x becomes 3 and y 4.
    std::array pair{value.x, value.y};
    ReadIfThere(name, pair);
    value = {pair[0], pair[1]};
}

bool TutorialFields::Has(const char* name) const {
    // Does not mark the field as read: one that is only tested for still fails RequireAllRead.
    // Throws if the record is not a JSON object.
    return _record->get_ref<const Json::object_t&>().contains(name);
}

TutorialFields TutorialFields::Record(const char* name) {
    // Throws if the field is missing, unlike Records, so test an optional one with Has first.
    return TutorialFields(Take(name));
}

std::vector<TutorialFields> TutorialFields::Records(const char* name) {
    std::vector<TutorialFields> records;
    if (!Has(name)) return records;
    for (const Json& record : Take(name).get_ref<const Json::array_t&>()) records.emplace_back(record);
    return records;
}

void TutorialFields::RequireAllRead() const {
    // Looks at this record's own names only. A nested record has its own set of read names and
    // needs its own call.
    for (const auto& [name, value] : _record->get_ref<const Json::object_t&>()) {
        if (!_read.contains(name)) ThrowUnknown("field", name);
    }
}

void TutorialFields::ThrowUnknown(std::string_view what, std::string_view text) {
    throw std::invalid_argument(fmt::format("Unknown {} \"{}\"", what, text));
}

const Json& TutorialFields::Take(const char* name) {
    // Every read goes through here, which is what keeps the set complete.
    _read.insert(name);
    return _record->at(name);
}

}  // namespace Orvane
