/*
 * Takes a line apart from the left: every reader removes what it read, and the remainder is kept
 * trimmed, so if it is not empty it starts with a word. The typed readers are built on Word and
 * then check what they got, which means the word is gone even when they throw. Only a view is
 * held, so the text of the line must outlive the object.
 */
#include "drive/arguments.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/ascii.h"
#include "frame/utils/parse_int.h"

namespace Tindra::Drive {
namespace {

constexpr std::string_view cBlanks = " \t\r";

// Infinity and NaN are refused here, so the callers need only check ranges.
std::optional<double> ToNumber(std::string_view word) {
    const auto number = Engine::Ascii::ToNumber<double>(word);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace

Arguments::Arguments(std::string_view text) : _rest(Engine::Ascii::Trim(text)) {}

// Reads ahead on a copy, so nothing is consumed. The two numbers must be all there is: "10 20" is
// a point, "10 20 30" is not.
bool Arguments::IsPoint() const {
    Arguments ahead = *this;
    for (int coordinate = 0; coordinate < 2; ++coordinate) {
        if (ahead.IsEmpty() || !ToNumber(ahead.Word())) return false;
    }
    return ahead.IsEmpty();
}

std::string Arguments::Word() {
    if (IsEmpty()) throw std::runtime_error("an argument is missing");
    const std::string_view word = _rest.substr(0, _rest.find_first_of(cBlanks));
    _rest = Engine::Ascii::Trim(_rest.substr(word.size()));
    return std::string(word);
}

std::string Arguments::Rest() {
    if (IsEmpty()) throw std::runtime_error("an argument is missing");
    return std::string(std::exchange(_rest, {}));
}

double Arguments::Number() {
    const std::string word = Word();
    if (const auto number = ToNumber(word)) return *number;
    throw std::runtime_error(fmt::format("expected a number, not '{}'", word));
}

Engine::Seconds Arguments::Duration() {
    const double seconds = Number();
    if (seconds < 0) throw std::runtime_error("a time cannot be negative");
    return Engine::Seconds(seconds);
}

Engine::Vec2 Arguments::Point() {
    // The braces matter: they guarantee that x is read before y, which the arguments of a call in
    // parentheses would not.
    return {Number(), Number()};
}

int Arguments::CountOrAll() {
    const std::string word = Word();
    const auto count = word == "all" ? std::numeric_limits<int>::max() : Orvane::ParseInt(word);
    if (!count || *count < 0) throw std::runtime_error("expected a count, or \"all\"");
    return *count;
}

bool Arguments::OnOrOff() {
    const std::string word = Word();
    if (word != "on" && word != "off")
        throw std::runtime_error(fmt::format("expected on or off, not '{}'", word));
    return word == "on";
}

void Arguments::ExpectEnd() const {
    if (!IsEmpty()) throw std::runtime_error(fmt::format("unexpected '{}'", _rest));
}

}  // namespace Tindra::Drive
