// The standard CRC-32, in one step or as a running checksum.
#pragma once

#include <cstdint>
#include <string_view>

namespace Orvane {

class CrcGenerateUtils final {
public:
    static std::uint32_t Compute(std::string_view data);
    static std::uint32_t Compute(std::string_view data, int offset, int count);

    void Init() { _value = 0; }
    std::uint32_t Value() const { return _value; }
    void UpdateByte(std::uint8_t byte);

    // Throws std::out_of_range when the range is not inside the data.
    void Update(std::string_view data, int offset, int count);

private:
    std::uint32_t _value = 0;
};

}  // namespace Orvane
