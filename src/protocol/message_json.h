// A message as JSON text, in the proto3 mapping: the form of stored files, remote tables and log lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/message.h"

namespace Orvane {

// One spaced line, { "Ver": 1, "DataVer": "7" }, without defaults and unknown fields.
std::string MessageToJson(const ProtoMessage& message);

// Replaces the whole message, or returns false and leaves it as it was. Strict: an unknown member,
// a value of the wrong kind or anything that is not standard JSON is a failure.
[[nodiscard]] bool ReadMessageJson(std::string_view text, ProtoMessage& message);

template <class T>
std::optional<T> MessageFromJson(std::string_view text) {
    T message;
    if (!ReadMessageJson(text, message)) return std::nullopt;
    return message;
}

}  // namespace Orvane
