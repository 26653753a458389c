// Plain file and folder operations. Every write is atomic, and errors are thrown.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/storage/files.h"
#include "protocol/message.h"

namespace Orvane::IOUtils {

using Path = std::filesystem::path;

bool IsFileExist(const Path& path);
bool IsPrefabResourceExist(const std::string& path);

// A missing file is an error.
std::string ReadTextFile(const Path& path);
// None when the file is missing.
std::optional<std::string> ReadBinaryFile(const Path& path);

// These make the file's folder first.
void WriteTextFile(const Path& path, std::string_view text,
                   Engine::Durability durability = Engine::Durability::Synced);
void WriteBinaryFile(const Path& path, std::string_view bytes,
                     Engine::Durability durability = Engine::Durability::Synced);

// A missing file, or a folder that is already there, is no error.
bool RemoveFile(const Path& path);
bool CreateDirectory(const Path& path);

// A missing folder is an error.
bool IsDirectoryEmpty(const Path& path);
// False when the folder is missing, or holds something that may not be removed.
bool RemoveDirectory(const Path& path, bool isRemoveNotEmpty);

std::string JsonPrettify(std::string_view json);

// No bytes give no message; malformed ones throw.
template <class Message>
std::optional<Message> ParseBinaryObject(const std::optional<std::string>& bytes) {
    if (!bytes) return std::nullopt;
    Message message;
    if (!ReadMessageBytes(*bytes, message)) throw std::runtime_error("Malformed " + message.GetTypeName());
    return message;
}

template <class Message>
std::optional<Message> ReadBinaryObject(const Path& path) {
    return ParseBinaryObject<Message>(ReadBinaryFile(path));
}

template <class Message>
void WriteBinaryObject(const Path& path, const Message& message,
                       Engine::Durability durability = Engine::Durability::Synced) {
    WriteBinaryFile(path, MessageToBytes(message), durability);
}

}  // namespace Orvane::IOUtils
