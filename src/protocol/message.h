// What every message can do beyond its generated code: its binary form, equality and a content hash.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/namespaces.h"

namespace google::protobuf {
class Message;
}

namespace Orvane {

using ProtoMessage = google::protobuf::Message;

// Equal messages give equal bytes: map entries are sorted by key.
std::string MessageToBytes(const ProtoMessage& message);

// Replaces the whole message, or returns false and leaves it as it was. Unknown fields are kept;
// invalid UTF-8 in a string field is a failure.
[[nodiscard]] bool ReadMessageBytes(std::string_view bytes, ProtoMessage& message);

template <class T>
std::optional<T> MessageFromBytes(std::string_view bytes) {
    T message;
    if (!ReadMessageBytes(bytes, message)) return std::nullopt;
    return message;
}

// Unknown fields count, an absent record differs from an empty one, and floats compare by their bits.
bool MessagesEqual(const ProtoMessage& a, const ProtoMessage& b);

// For noticing changes within one run. Never store or send it.
std::size_t MessageHash(const ProtoMessage& message);

// Gives a top-level field of the target the source's value, absent included, as a profile diff does.
// False when the two differ in type or the type has no such field.
bool ReplaceField(ProtoMessage& target, const ProtoMessage& source, int fieldNumber);

// Adds an entry to a map<string, string> of an outgoing message, so that entries are written in the order
// of the calls, which the generated map cannot do. The map's accessors show it only to whoever parses the
// bytes.
void AppendMapEntry(ProtoMessage& message, int fieldNumber, std::string_view key, std::string_view value);

}  // namespace Orvane
