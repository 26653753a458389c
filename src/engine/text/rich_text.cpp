/*
 * Reads the text from left to right and keeps a stack of values for each kind of tag. An opening
 * tag pushes, a closing tag pops, and the words that follow take their look from the tops of the
 * stacks. A tag that is not understood pushes nothing and goes on as ordinary words. Each tag that
 * is obeyed ends the current span, so the look within a span does not change.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <utility>

#include "engine/core/html_color.h"
#include "engine/text/icons.h"

namespace Engine {
namespace {

constexpr float cMaxSize = 1000;

// The quoted text that `text` starts with, or else its first word.
std::string_view FirstValue(std::string_view text) {
    if (!text.starts_with('"') && !text.starts_with('\'')) return text.substr(0, text.find(' '));
    // Without a closing quote the value runs to the end of the tag.
    return text.substr(1, text.find(text.front(), 1) - 1);
}

// The prefix brings its "=" and, where needed, a space in front, so that " name=" is not found
// inside "filename=". A missing attribute and an empty one look the same.
std::string_view Attribute(std::string_view tag, std::string_view prefix) {
    const std::size_t start = tag.find(prefix);
    return start == std::string_view::npos ? "" : FirstValue(tag.substr(start + prefix.size()));
}

// "12", "80%", "+2" or "-2".
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    // from_chars reads a minus sign but refuses a plus.
    if (value.starts_with('+')) value.remove_prefix(1);
    float size = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), size);
    const std::string_view unit(end, value.end());
    if (error != std::errc() || (!unit.empty() && unit != "%")) return {};
    // Percentages and signs refer to the base size, not to the enclosing tag. With a base of 20,
    // "80%" is 16, "+50%" is 30 and "-2" is 18.
    if (unit == "%") size *= baseSize / 100;
    if (isRelative) size += baseSize;
    // Also turns away "nan" and "inf", which from_chars accepts.
    return size > 0 && size <= cMaxSize ? std::optional(size) : std::nullopt;
}

class Parser final {
public:
    explicit Parser(float size) : _baseSize(size) {}

    std::vector<TextSpan> Parse(std::string_view text) && {
        while (!text.empty()) {
            // The search skips the first character, which may itself be the "<". If another "<"
            // comes before a ">", this one opens no tag: in "<3 <b>" the "<3 " is text.
            const std::size_t next = text.find_first_of("<>", 1);
            const bool isTag = text.front() == '<' && next != std::string_view::npos && text[next] == '>';
            if (isTag && Obey(text.substr(1, next - 1))) {
                text.remove_prefix(next + 1);
                _isSpanOpen = false;
                continue;
            }
            // At least one character long, so the loop always advances, even past a refused tag.
            const std::string_view words = text.substr(0, text.find('<', 1));
            AddWords(words);
            text.remove_prefix(words.size());
        }
        return std::move(_spans);
    }

private:
    // Without a value the stack stays as it is and the false makes Parse keep the tag as text.
    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(std::move(*value));
        return value.has_value();
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    template <class T>
    static std::optional<T> Top(const std::vector<T>& stack) {
        return stack.empty() ? std::nullopt : std::optional(stack.back());
    }

    bool Obey(std::string_view tag) {
        // The stack serves as a depth here: after two opening tags, one closing tag leaves the
        // text bold.
        if (tag == "b") return Push<bool>(_bold, true);
        if (tag == "/b") return Pop(_bold);
        if (tag == "smallcaps") return Push<bool>(_smallCaps, true);
        if (tag == "/smallcaps") return Pop(_smallCaps);
        if (tag.starts_with("color=")) return Push(_colors, ParseHtmlColor(Attribute(tag, "=")));
        if (tag == "/color") return Pop(_colors);
        if (tag.starts_with("size=")) return Push(_sizes, ParseSize(Attribute(tag, "="), _baseSize));
        if (tag == "/size") return Pop(_sizes);
        if (tag.starts_with("link=")) return Push<std::string>(_links, std::string(Attribute(tag, "=")));
        if (tag == "/link") return Pop(_links);
        if (tag.starts_with("sprite "))
            return AddSprite(Attribute(tag, " name="), Attribute(tag, " tint=") == "1");
        if (tag != "br") return false;
        AddWords("\n");
        return true;
    }

    TextLook Look() const {
        return {Top(_sizes).value_or(_baseSize), !_bold.empty(), !_smallCaps.empty(), Top(_colors),
                Top(_links)};
    }

    void AddWords(std::string_view words) {
        // Opens a span with the current look only if the last one was closed. Otherwise the words
        // join it.
        if (!std::exchange(_isSpanOpen, true)) _spans.push_back({.look = Look()});
        _spans.back().text += words;
    }

    bool AddSprite(std::string_view name, bool isTinted) {
        if (name.empty()) return false;
        TextSprite sprite = FindTextSprite(name);
        // A span of its own. Parse closes it when this returns true, so later words do not end up
        // in it.
        _spans.push_back({.look = Look(), .icon = std::move(sprite.icon)});
        if (sprite.color && !isTinted) _spans.back().look.color = sprite.color;
        return true;
    }

    float _baseSize;
    std::vector<bool> _bold;
    std::vector<bool> _smallCaps;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    std::vector<std::string> _links;
    std::vector<TextSpan> _spans;
    bool _isSpanOpen = false;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, float size) {
    return Parser(size).Parse(text);
}

}  // namespace Engine
