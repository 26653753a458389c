#include "drive/arguments.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "frame/utils/parse_int.h"

namespace Tindra::Drive {
namespace {

constexpr std::string_view cBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(cBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(cBlanks) - first + 1);
}

std::optional<double> ToNumber(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc() || end != word.end() || !std::isfinite(number)) return {};
    return number;
}

}  // namespace

Arguments::Arguments(std::string_view text) : _rest(Trimmed(text)) {}

bool Arguments::IsPoint() const {
    Arguments ahead = *this;
    const auto number = [&ahead] { return !ahead.IsEmpty() && ToNumber(ahead.Word()); };
    return number() && number() && ahead.IsEmpty();
}

std::string Arguments::Word() {
    if (IsEmpty()) throw std::runtime_error("an argument is missing");
    const std::string_view word = _rest.substr(0, _rest.find_first_of(cBlanks));
    _rest = Trimmed(_rest.substr(word.size()));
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
