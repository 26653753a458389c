// The JSON library, reading numbers only into types that hold them. Include this rather than the library's
// header, everywhere: the library casts a number into the type asked for unchecked, so a damaged file could
// hand the game a wrapped count or undefined behaviour. Here such a number throws the type error that a
// string in its place throws, and whoever reads the file already copes with that.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace Engine {

// The character types and bool are not counts, and the library reads them its own way.
template <class T>
concept JsonNumber =
    std::floating_point<T> ||
    (std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
     !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>);

// Whether the value is a number that T holds: for a whole T, a whole number within its range, written with a
// fraction or not; for a floating T, a finite number within its range, rounded. NaN and the infinities, which
// only binary forms can carry, fit no type.
template <JsonNumber T, class BasicJson>
bool JsonNumberFits(const BasicJson& value) {
    using Float = typename BasicJson::number_float_t;
    if constexpr (std::floating_point<T>) {
        if (!value.is_number_float()) return value.is_number();
        const Float number = *value.template get_ptr<const Float*>();
        return std::isfinite(number) && std::abs(number) <= std::numeric_limits<T>::max();
    } else {
        if (value.is_number_unsigned())
            return std::in_range<T>(*value.template get_ptr<const typename BasicJson::number_unsigned_t*>());
        if (value.is_number_integer())
            return std::in_range<T>(*value.template get_ptr<const typename BasicJson::number_integer_t*>());
        if (!value.is_number_float()) return false;
        // The bounds are powers of two, which a double holds exactly, unlike a 64-bit type's largest value.
        const Float number = *value.template get_ptr<const Float*>();
        const Float end = std::ldexp(Float{1}, std::numeric_limits<T>::digits);
        return std::trunc(number) == number &&
               number >= static_cast<Float>(std::numeric_limits<T>::lowest()) && number < end;
    }
}

// An enumeration is read from a number through its underlying type, with the same unchecked cast.
template <class T>
using JsonHeld =
    typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;

}  // namespace Engine

// The library's own hook for how a type is read and written: every read of a number or of an enumeration, in
// a container or a record's `from_json` too, comes through here. A reader of an enumeration's own, by name,
// is still found.
template <class T>
    requires Engine::JsonNumber<Engine::JsonHeld<T>>
struct nlohmann::adl_serializer<T> {
    template <class BasicJson>
    static void to_json(BasicJson& json, T value) {
        ::nlohmann::to_json(json, value);
    }

    template <class BasicJson>
    static void from_json(const BasicJson& json, T& value) {
        if (json.is_number() && !Engine::JsonNumberFits<Engine::JsonHeld<T>>(json)) {
            throw BasicJson::type_error::create(
                302, "number does not fit the type it is read into: " + json.dump(), &json);
        }
        ::nlohmann::from_json(json, value);
    }
};
