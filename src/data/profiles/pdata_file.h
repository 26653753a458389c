// One profile's file on the device: its JSON text, in a versioned record, scrambled.
#pragma once

#include <filesystem>

#include "protocol/message.h"

namespace Orvane::PdataFile {

// False when there is no such file, or when it cannot be read. Such a file is logged and set aside under
// another name, so that the next save does not destroy what might still be recovered.
bool Read(const std::filesystem::path& file, ProtoMessage& profile);

// Atomic and synced. A failure is thrown.
void Write(const std::filesystem::path& file, const ProtoMessage& profile);

}  // namespace Orvane::PdataFile
