/*
 * Checks that a JSON number is read only into a C++ type that can hold it, and that any other
 * number throws a type error. One test compares a table of edge values with both the predicate and
 * the actual conversion. The other goes through the different ways of reading, such as containers,
 * defaults and user-defined types, to show that none gets round the check.
 */
#include "engine/core/json.h"

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Stands for enums, whose numbers are checked against the underlying type.
enum class Tint : unsigned {};

using Json = nlohmann::ordered_json;

struct Record {
    unsigned count = 0;
    std::vector<unsigned> ids;
};

// The JSON library finds this by argument-dependent lookup, so it must stay in the namespace of
// Record.
void from_json(const Json& json, Record& record) {
    json.at("count").get_to(record.count);
    json.at("ids").get_to(record.ids);
}

// Whether each of the table's types holds the number.
struct Case {
    Json number;
    // In the order of the types given to ExpectFits; a change to one needs the same change to the
    // other.
    std::array<bool, 6> fits;
};

// Only a type error counts as a refusal; any other exception escapes and fails the test.
template <class T>
bool Reads(const Json& number) {
    try {
        const T read = number.get<T>();
        // Integers must come out exact. Floating-point types are left out, as they may round:
        // 2147483647 has no exact float.
        if constexpr (std::integral<T>) EXPECT_EQ(static_cast<long double>(read), number.get<long double>());
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

template <class... T>
void ExpectFits(const Case& row) {
    // The predicate and the conversion are checked against the same row, so they cannot drift
    // apart unnoticed.
    EXPECT_EQ((std::array{JsonNumberFits<T>(row.number)...}), row.fits) << row.number;
    EXPECT_EQ((std::array{Reads<T>(row.number)...}), row.fits) << row.number;
}

// The rows sit on both sides of each limit: 2147483647 fits an int and 2147483648 does not. A
// whole number written as 12.0 may be read as an integer, 12.5 may not. For float and double the
// range matters, not the precision, so 3.5e38 is too large for a float only.
TEST(Json, ANumberIsReadOnlyIntoATypeThatHoldsIt) {
    constexpr bool o = true;
    constexpr bool _ = false;
    // JSON text cannot express these values, so their rows are built directly instead of parsed.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    //                                              int  uint32 int64 uint64 float double
    for (const Case& row : std::initializer_list<Case>{
             {Json::parse("0"), {o, o, o, o, o, o}},
             {Json::parse("-1"), {o, _, o, _, o, o}},
             {Json::parse("2147483647"), {o, o, o, o, o, o}},
             {Json::parse("-2147483648"), {o, _, o, _, o, o}},
             {Json::parse("2147483648"), {_, o, o, o, o, o}},
             {Json::parse("-2147483649"), {_, _, o, _, o, o}},
             {Json::parse("4294967296"), {_, _, o, o, o, o}},
             {Json::parse("9223372036854775808"), {_, _, _, o, o, o}},
             {Json::parse("18446744073709551615"), {_, _, _, o, o, o}},
             {Json::parse("12.0"), {o, o, o, o, o, o}},
             {Json::parse("-0.0"), {o, o, o, o, o, o}},
             {Json::parse("-1.0"), {o, _, o, _, o, o}},
             {Json::parse("12.5"), {_, _, _, _, o, o}},
             {Json::parse("2147483648.0"), {_, o, o, o, o, o}},
             {Json::parse("9223372036854775808.0"), {_, _, _, o, o, o}},
             {Json::parse("18446744073709551616.0"), {_, _, _, _, o, o}},
             {Json::parse("3.4e38"), {_, _, _, _, o, o}},
             {Json::parse("3.5e38"), {_, _, _, _, _, o}},
             {Json::parse("5555555555555555555555555555555555555555555555555555555555555555550"),
              {_, _, _, _, _, o}},
             {Json(nan), {_, _, _, _, _, _}},
             {Json(infinity), {_, _, _, _, _, _}},
             {Json(-infinity), {_, _, _, _, _, _}},
         }) {
        ExpectFits<int, std::uint32_t, std::int64_t, std::uint64_t, float, double>(row);
    }
}

// However a number is reached, one that does not fit throws as a string in its place does.
TEST(Json, EveryWayOfReadingANumberRefusesOneThatDoesNotFit) {
    // N marks where the number goes. Only the first capital N is replaced, so a document must have
    // no other before it.
    const std::vector<std::pair<const char*, std::function<void(const Json&)>>> readers = {
        {"N", [](const Json& json) { json.get<unsigned>(); }},
        {"N", [](const Json& json) { json.get<Tint>(); }},
        {"N", [](const Json& json) { [[maybe_unused]] unsigned number = json; }},
        {"N",
         [](const Json& json) {
             std::uint16_t number;
             json.get_to(number);
         }},
        {R"({"a": N})", [](const Json& json) { json.value("a", 0U); }},
        {"[1, N]", [](const Json& json) { json.get<std::vector<unsigned>>(); }},
        {"[1, N]", [](const Json& json) { json.get<std::set<unsigned>>(); }},
        {R"({"a": N})", [](const Json& json) { json.get<std::map<std::string, unsigned>>(); }},
        {R"({"count": 1, "ids": [N]})", [](const Json& json) { json.get<Record>(); }},
        {R"({"count": N, "ids": []})", [](const Json& json) { json.get<Record>(); }},
    };
    for (const auto& [document, read] : readers) {
        const auto with = [&](std::string_view number) {
            std::string text = document;
            text.replace(text.find('N'), 1, number);
            return Json::parse(text);
        };
        // Shows that the document itself can be read, so the failures below come from the number
        // alone.
        EXPECT_NO_THROW(read(with("5"))) << document;
        for (const char* number :
             {R"("5")", "-1", "-1.0", "0.5", "4294967296", "18446744073709551616", "1e70"})
            EXPECT_THROW(read(with(number)), Json::type_error) << document << " with " << number;
    }
}

}  // namespace
}  // namespace Engine
