/*
 * Turns messages into bytes and back, and builds comparison, hashing and field replacement around
 * that. Equality and the hash both go through the deterministic bytes of MessageToBytes. Reading
 * and field replacement prepare a separate message first and then swap, so a refused call leaves
 * the target untouched.
 */
#include "protocol/message.h"

#include <limits>
#include <memory>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

#include "protocol/utf8_repair.h"

namespace Orvane {
namespace {

constexpr int cMapKeyField = 1;
constexpr int cMapValueField = 2;

}  // namespace

std::string MessageToBytes(const ProtoMessage& message) {
    // ByteSizeLong also caches the sizes that SerializeWithCachedSizes relies on, so it must run
    // first, with no change to the message in between.
    std::string bytes(message.ByteSizeLong(), '\0');
    {
        google::protobuf::io::ArrayOutputStream sink(bytes.data(), static_cast<int>(bytes.size()));
        google::protobuf::io::CodedOutputStream stream(&sink);
        stream.SetSerializationDeterministic(true);
        message.SerializeWithCachedSizes(&stream);
    }  // The stream writes its last bytes as it closes.
    return bytes;
}

bool ReadMessageBytes(std::string_view bytes, ProtoMessage& message) {
    // The parser takes its length as an int, which a larger size would not fit.
    if (bytes.size() > std::size_t{std::numeric_limits<int>::max()}) return false;
    const std::unique_ptr<ProtoMessage> fresh(message.New());
    if (!fresh->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return false;
    message.GetReflection()->Swap(&message, fresh.get());
    return true;
}

bool MessagesEqual(const ProtoMessage& a, const ProtoMessage& b) {
    // The types are compared first because different types can share bytes: two empty messages
    // both give none.
    return a.GetDescriptor() == b.GetDescriptor() && MessageToBytes(a) == MessageToBytes(b);
}

std::size_t MessageHash(const ProtoMessage& message) {
    return std::hash<std::string>{}(MessageToBytes(message));
}

bool ReplaceField(ProtoMessage& target, const ProtoMessage& source, int fieldNumber) {
    const auto* field = target.GetDescriptor()->FindFieldByNumber(fieldNumber);
    if (!field || source.GetDescriptor() != target.GetDescriptor()) return false;
    // SwapFields changes both sides and the source is const, so a copy gives up its value and
    // takes away the target's old one.
    const std::unique_ptr<ProtoMessage> copy(source.New());
    copy->CopyFrom(source);
    target.GetReflection()->SwapFields(&target, copy.get(), {field});
    return true;
}

// Unknown fields are written in the order they were added, and on the wire a map entry is only a record.
void AppendMapEntry(ProtoMessage& message, int fieldNumber, std::string_view key, std::string_view value) {
    google::protobuf::UnknownFieldSet entry;
    entry.AddLengthDelimited(cMapKeyField, RepairUtf8(key));
    entry.AddLengthDelimited(cMapValueField, RepairUtf8(value));
    auto& unknownFields = *message.GetReflection()->MutableUnknownFields(&message);
    // The entry is written straight into the new field's string. Key "a" and value "b" give 0A 01
    // 61 12 01 62.
    entry.SerializeToString(unknownFields.AddLengthDelimited(fieldNumber));
}

}  // namespace Orvane
