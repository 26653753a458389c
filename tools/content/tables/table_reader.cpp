/*
 * Turns a table's JSON source into the plain JSON form of a protobuf message, then fills the
 * message from that. The expansion walks the source beside the message's descriptor: a message
 * goes field by field, a field entry by entry, and a value either leads into another message or
 * ends as a scalar. On the way, lists are repeated for picture groups, references become ids, and
 * string fields are noted in the shared cross references. The path grows with the descent, so an
 * error can name its entry.
 */
#include "content/tables/table_reader.h"

#include <sstream>

#include <fmt/format.h>
#include <google/protobuf/message.h>

#include "content/pipeline/content_error.h"
#include "content/pipeline/digest.h"
#include "engine/core/ascii.h"
#include "frame/storage/base64.h"
#include "protocol/message_json.h"

namespace Tindra::Content {

using nlohmann::json;

namespace {

constexpr std::string_view cEach = "@each:";
constexpr char cPictureField[] = "MatchTypeID";
constexpr char cOrderField[] = "Order";

// The members by which an error calls an entry, in place of its index.
constexpr const char* cEntryNames[] = {"Name",      "PlacementName", "PoolName",
                                       "TriggerID", "LotTypeID",     "ChestTypeID"};

// The first name in the list's order that the entry holds wins, dumped as JSON, so a Name of
// "daily" gives ["daily"] with its quotes. A plain string or number has no members and falls
// through to the index.
std::string EntryLabel(const json& entry, std::size_t index) {
    for (const char* name : cEntryNames) {
        if (entry.contains(name)) return fmt::format("[{}]", entry[name].dump());
    }
    return fmt::format("[{}]", index);
}

// The group that an item is to be repeated for, or nothing.
std::optional<std::string> GroupOf(const json& item) {
    // An item is either an object with the picture in one member or the picture itself, so
    // "@each:cats" and an object whose MatchTypeID is "@each:cats" both give "cats".
    const json& picture = item.contains(cPictureField) ? item[cPictureField] : item;
    if (!picture.is_string()) return std::nullopt;
    const auto& text = picture.get_ref<const std::string&>();
    return text.starts_with(cEach) ? std::optional(text.substr(cEach.size())) : std::nullopt;
}

bool HoldsTokens(const google::protobuf::Descriptor& type) {
    return type.name() == "Reward" || type.name() == "Price";
}

// The runtime does not say where a message went wrong, so each value is tried by itself.
void CheckValue(const json& value, const google::protobuf::FieldDescriptor& field) {
    // The value is parsed as the only field of an empty message of the type that declares it, so a
    // failure can come from nothing else. A repeated field accepts only a list, hence the array
    // around a single entry.
    const auto* prototype =
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(field.containing_type());
    const std::unique_ptr<Orvane::ProtoMessage> scratch(prototype->New());
    const json holder{{field.name(), field.is_repeated() ? json::array({value}) : value}};
    if (!Orvane::ReadMessageJson(holder.dump(), *scratch)) {
        throw std::invalid_argument(fmt::format("{} is no {}", value.dump(), field.type_name()));
    }
}

}  // namespace

// Tokens and counts alternate between the commas: "cons_hint,3,cons_wand,1" gives two tokens, with
// counts 3 and 1. An empty text gives an empty list.
json ParseRewardText(const std::string& text) {
    json tokens = json::array();
    std::istringstream items(text);
    for (std::string token; std::getline(items, token, ',');) {
        std::string digits;
        std::getline(items, digits, ',');
        const auto count = Engine::Ascii::ToNumber<unsigned>(digits);
        if (!count) throw std::invalid_argument("expected a count after " + token);
        tokens.push_back({{"TokenTypeID", token}, {"Count", *count}});
    }
    return {{"Tokens", tokens}};
}

void TableReader::Read(const json& source, Orvane::ProtoMessage& table) {
    if (!source.is_object()) throw ContentError(_file, "expected an object");
    if (!Orvane::ReadMessageJson(ExpandMessage(source, *table.GetDescriptor(), _file + ": ").dump(), table)) {
        throw ContentError(_file, "it is no " + table.GetTypeName());
    }
}

json TableReader::ExpandMessage(const json& source, const Descriptor& type, const std::string& where) {
    json message = json::object();
    for (const auto& [name, value] : source.items()) {
        const Field* field = type.FindFieldByName(name);
        if (!field) throw ContentError(where + name, type.name() + " has no such field");
        message[name] = Blaming(where + name, [&] { return ExpandField(value, *field, where + name); });
    }
    return message;
}

json TableReader::ExpandField(const json& source, const Field& field, const std::string& where) {
    if (field.is_map()) {
        json map = json::object();
        for (const auto& [key, value] : source.get_ref<const json::object_t&>()) {
            map[key] =
                ExpandValue(value, *field.message_type()->map_value(), fmt::format("{}.{}", where, key));
        }
        return map;
    }
    if (!field.is_repeated()) return ExpandValue(source, field, where);

    if (!source.is_array()) throw ContentError(where, "expected an array");
    // Order is filled in only where the entry's message has that field, since ExpandMessage
    // refuses a name the type does not know.
    const bool hasOrder = field.message_type() && field.message_type()->FindFieldByName(cOrderField);
    json list = json::array();
    for (const json& item : RepeatForEachPicture(source, hasOrder)) {
        // The index counts the entries already expanded, not those of the source, so after a group
        // of 3 the next entry is number 3.
        const std::string entry = where + EntryLabel(item, list.size());
        list.push_back(Blaming(entry, [&] { return ExpandValue(item, field, entry); }));
    }
    return list;
}

json TableReader::ExpandValue(const json& source, const Field& field, const std::string& where) {
    if (const Descriptor* type = field.message_type()) {
        if (source.is_object()) return ExpandMessage(source, *type, where + '.');
        if (source.is_string() && HoldsTokens(*type))
            return ExpandMessage(ParseRewardText(source), *type, where + '.');
        throw ContentError(where, "expected an object");
    }
    // The JSON form of a message carries bytes as base64, so a payload written as an object is
    // expanded, dumped and encoded. A string here is taken as base64 already and goes on to
    // CheckValue.
    if (field.type() == Field::TYPE_BYTES && source.is_object()) {
        return Orvane::ToBase64(ExpandPayload(source, where).dump());
    }
    if (field.type() == Field::TYPE_STRING && source.is_string()) {
        std::string value = Resolve(source, where);
        _references.NoteField(_file, field.containing_type()->name(), field.name(), {value, source, where});
        return value;
    }
    // A map's value belongs to the entry type that protobuf makes up for the map, not to a message
    // of its own, so it is not tried by itself. A wrong one shows when Read parses the whole
    // table.
    if (!field.containing_type()->map_key()) CheckValue(source, field);
    return source;
}

// A payload has no descriptor to follow, so every string at any depth is resolved and other
// scalars pass unchanged. Its lists are repeated too, but without an Order.
json TableReader::ExpandPayload(const json& source, const std::string& where) {
    if (source.is_string()) return Resolve(source, where);
    if (!source.is_structured()) return source;
    json payload = source.is_array() ? RepeatForEachPicture(source, false) : source;
    for (json& part : payload) part = ExpandPayload(part, where);
    return payload;
}

std::string TableReader::Resolve(const std::string& text, const std::string& where) {
    if (!text.starts_with('@')) return text;
    const std::size_t colon = text.find(':');
    if (colon == text.npos) throw ContentError(where, "expected @kind:name");
    // RepeatForEachPicture has already replaced the marks it handles in lists, so one that arrives
    // here stands somewhere it cannot be repeated.
    if (text.starts_with(cEach)) throw ContentError(where, "only an entry of a list can be repeated");

    const std::string kind = text.substr(1, colon - 1);
    const std::string name = text.substr(colon + 1);
    if (kind == "first") {
        const PictureLibrary::Group group = _library.GroupNamed(name);
        if (group.empty()) throw ContentError(where, fmt::format("the group \"{}\" is empty", name));
        return group.front()->id;
    }
    std::string id = IdFor(kind, name);
    if (kind == "picture") _references.Use(Kind::Picture, {id, name, where});
    return id;
}

// With patterns A and B side by side for a group of 3 pictures, the result is A, B, A, each with
// the next picture's id. An empty group leaves nothing in the list, and items without a group keep
// their place.
json TableReader::RepeatForEachPicture(const json& items, bool hasOrder) const {
    json repeated = json::array();
    for (auto item = items.begin(); item != items.end();) {
        const std::optional<std::string> groupName = GroupOf(*item);
        if (!groupName) {
            repeated.push_back(*item++);
            continue;
        }
        // Neighbours that name the same group take turns.
        const auto patterns = item;
        item =
            std::find_if(item, items.end(), [&](const json& other) { return GroupOf(other) != groupName; });
        const PictureLibrary::Group group = _library.GroupNamed(*groupName);
        for (std::ptrdiff_t i = 0; i < std::ssize(group); ++i) {
            json copy = patterns[i % (item - patterns)];
            (copy.is_object() ? copy[cPictureField] : copy) = group[i]->id;
            // Orders count down, 3, 2, 1 for a group of 3. Since emplace does not overwrite, an
            // Order written in the pattern stays.
            if (hasOrder) copy.emplace(cOrderField, std::ssize(group) - i);
            repeated.push_back(std::move(copy));
        }
    }
    return repeated;
}

}  // namespace Tindra::Content
