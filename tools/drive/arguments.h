// What follows a command's name on its line, read from left to right.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/seconds.h"

namespace Tindra::Drive {

// Every reader throws std::runtime_error, saying what it expected.
class Arguments final {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return _rest.empty(); }
    bool IsPoint() const;

    std::string Word();
    std::string Rest();  // Names and texts may hold spaces.
    double Number();
    int CountOrAll();  // "all" is the largest int.
    Engine::Seconds Duration();
    Engine::Vec2 Point();
    bool OnOrOff();
    void ExpectEnd() const;

private:
    std::string_view _rest;
};

}  // namespace Tindra::Drive
