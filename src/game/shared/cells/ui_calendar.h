// A badge with a day of the month, and optionally the month's name.
#pragma once

#include <chrono>

#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace Tindra {

class UICalendar final : public Engine::Component {
public:
    struct Refs {
        Engine::Text& labelDay;
        Engine::Handle<Engine::Text> labelMonth{};
    };

    explicit UICalendar(Refs refs) : _refs(std::move(refs)) {}

    void SetDate(std::chrono::year_month_day date);

private:
    Refs _refs;
};

// The day alone, for the corner of a picture cell.
Engine::Object& BuildCalendarLight(Engine::Object& parent);

}  // namespace Tindra
