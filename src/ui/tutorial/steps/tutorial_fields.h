// Reads one record of a tutorial's JSON file, field by field.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"

namespace Orvane {

struct IdAsset;

// A missing field leaves its value as it is. One of the wrong type throws.
class TutorialFields final {
public:
    explicit TutorialFields(const nlohmann::json& record) : _record(&record) {}

    void Read(const char* name, bool& value);
    void Read(const char* name, int& value);
    void Read(const char* name, float& value);
    void Read(const char* name, std::string& value);
    void Read(const char* name, IdAsset& value);
    // `[x, y]`
    void Read(const char* name, Engine::Vec2& value);

    template <class Enum>
    void Read(const char* name, Enum& value, std::initializer_list<std::pair<std::string_view, Enum>> words) {
        if (!Has(name)) return;
        std::string text;
        Read(name, text);
        const auto found = std::ranges::find(words, text, &std::pair<std::string_view, Enum>::first);
        if (found == words.end()) ThrowUnknown(name, text);
        value = found->second;
    }

    bool Has(const char* name) const;
    TutorialFields Record(const char* name);
    // Empty when the field is missing.
    std::vector<TutorialFields> Records(const char* name);

    // Throws if the record has a field that nobody asked for, since that is a misspelt one.
    void RequireAllRead() const;
    [[noreturn]] static void ThrowUnknown(std::string_view what, std::string_view text);

private:
    template <class T>
    void ReadIfThere(const char* name, T& value);
    const nlohmann::json& Take(const char* name);

    const nlohmann::json* _record;
    std::set<std::string> _read;
};

}  // namespace Orvane
