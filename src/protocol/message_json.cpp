/*
 * Writes messages as spaced JSON and reads them back strictly. Writing goes from the message to
 * its bytes, then to compact JSON, and Spaced adds the blanks. Reading parses the text twice: the
 * protobuf runtime fills a fresh message, and the Fits functions walk a second, plain parse
 * against the descriptor. The result is swapped in only when both accept the text.
 */
#include "protocol/message_json.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/type_resolver.h>
#include <google/protobuf/util/type_resolver_util.h>

#include "engine/core/json.h"

namespace Orvane {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using Json = nlohmann::json;

const std::string cTypeUrlPrefix = "types";

std::string CompactJson(const ProtoMessage& message) {
    namespace util = google::protobuf::util;
    // Built on the first call and kept for later ones. It finds only types in the generated pool,
    // and its prefix must match the one in the type URL below.
    static const std::unique_ptr<util::TypeResolver> resolver(util::NewTypeResolverForDescriptorPool(
        cTypeUrlPrefix, google::protobuf::DescriptorPool::generated_pool()));

    // Going by our own bytes keeps the members of a map in the same order from run to run.
    std::string text;
    const auto status = util::BinaryToJsonString(resolver.get(), cTypeUrlPrefix + "/" + message.GetTypeName(),
                                                 MessageToBytes(message), &text);
    if (!status.ok()) throw std::logic_error("cannot write JSON: " + status.ToString());
    return text;
}

// Works in one pass over compact text: {"a":[1,2]} becomes { "a": [ 1, 2 ] }. An empty {} becomes
// { }, because the blank after the opening brace already serves the closing one.
std::string Spaced(std::string_view compact) {
    constexpr std::string_view cSpaceAfter = "{[,:";
    std::string text;
    bool inString = false;
    bool escaped = false;
    for (const char c : compact) {
        if (!inString && (c == '}' || c == ']') && !text.ends_with(' ')) text += ' ';
        text += c;
        if (!inString && cSpaceAfter.find(c) != std::string_view::npos) text += ' ';
        if (c == '"' && !escaped) inString = !inString;
        // A backslash that is itself escaped does not escape what follows, so a string ending in
        // two backslashes still closes at its quote.
        escaped = c == '\\' && !escaped;
    }
    return text;
}

// Takes either spelling of a field, the JSON name or the one in the schema, and gives null for an
// unknown member.
const FieldDescriptor* FindMember(const Descriptor& type, const std::string& name) {
    for (int i = 0; i < type.field_count(); ++i) {
        const FieldDescriptor* field = type.field(i);
        if (field->json_name() == name || field->name() == name) return field;
    }
    return nullptr;
}

bool FitsMessage(const Json& value, const Descriptor& type);

bool FitsElement(const Json& value, const FieldDescriptor& field) {
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_MESSAGE: return FitsMessage(value, *field.message_type());
        // Bytes fields come here too, as base64 text.
        case FieldDescriptor::CPPTYPE_STRING: return value.is_string();
        case FieldDescriptor::CPPTYPE_BOOL: return value.is_boolean();
        case FieldDescriptor::CPPTYPE_FLOAT:
        case FieldDescriptor::CPPTYPE_DOUBLE:
            // The runtime takes these spellings of NaN and the infinities, which no measure of ours can use.
            return value.is_number() ||
                   (value.is_string() && value != "NaN" && value != "Infinity" && value != "-Infinity");
        // Integers and enums. The mapping writes 64-bit integers as strings and enums by name, so
        // both kinds pass; the runtime has already judged the content.
        default: return value.is_number() || value.is_string();
    }
}

bool FitsField(const Json& value, const FieldDescriptor& field) {
    // Null stands for an unset field, but only here: a null inside a list or map goes to
    // FitsElement, which refuses it.
    if (value.is_null()) return true;
    if (!field.is_repeated()) return FitsElement(value, field);
    if (field.is_map() ? !value.is_object() : !value.is_array()) return false;
    // A map is a repeated field of entry messages, so its members are checked against the entry's
    // value field. An empty list or map passes.
    const FieldDescriptor& element = field.is_map() ? *field.message_type()->map_value() : field;
    return std::all_of(value.begin(), value.end(),
                       [&](const Json& item) { return FitsElement(item, element); });
}

bool FitsMessage(const Json& value, const Descriptor& type) {
    if (!value.is_object()) return false;
    for (const auto& [name, member] : value.items()) {
        const FieldDescriptor* field = FindMember(type, name);
        if (!field || !FitsField(member, *field)) return false;
    }
    return true;
}

}  // namespace

std::string MessageToJson(const ProtoMessage& message) {
    return Spaced(CompactJson(message));
}

bool ReadMessageJson(std::string_view text, ProtoMessage& message) {
    const std::unique_ptr<ProtoMessage> fresh(message.New());
    if (!google::protobuf::util::JsonStringToMessage({text.data(), text.size()}, fresh.get()).ok())
        return false;

    // The runtime forgives too much: unquoted names, trailing commas, a lone value for a list, null in a
    // list. It goes first all the same, because it refuses nesting deep enough to overflow this check's
    // stack.
    const Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // A failed parse yields a discarded value, which is not an object and so is refused here.
    if (!FitsMessage(document, *message.GetDescriptor())) return false;

    message.GetReflection()->Swap(&message, fresh.get());
    return true;
}

}  // namespace Orvane
