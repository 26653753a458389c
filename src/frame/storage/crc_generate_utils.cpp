#include "frame/storage/crc_generate_utils.h"

#include <stdexcept>

#include <zlib.h>

namespace Orvane {

std::uint32_t CrcGenerateUtils::Compute(std::string_view data) {
    return Compute(data, 0, static_cast<int>(data.size()));
}

std::uint32_t CrcGenerateUtils::Compute(std::string_view data, int offset, int count) {
    CrcGenerateUtils crc;
    crc.Update(data, offset, count);
    return crc.Value();
}

void CrcGenerateUtils::UpdateByte(std::uint8_t byte) {
    _value = crc32(_value, &byte, 1);
}

void CrcGenerateUtils::Update(std::string_view data, int offset, int count) {
    if (count == 0) return;
    if (count < 0 || data.substr(offset).size() < static_cast<std::size_t>(count)) {
        throw std::out_of_range("count");
    }
    _value = crc32(_value, reinterpret_cast<const Bytef*>(data.data()) + offset, count);
}

}  // namespace Orvane
