#include "protocol/utf8_repair.h"

#include <google/protobuf/stubs/common.h>

namespace Orvane {

std::string RepairUtf8(std::string_view text) {
    constexpr std::string_view cReplacement = "\xEF\xBF\xBD";
    std::string repaired;
    while (!text.empty()) {
        // The parser's own test, so that the two can never disagree.
        const std::size_t valid =
            google::protobuf::internal::UTF8SpnStructurallyValid({text.data(), text.size()});
        repaired += text.substr(0, valid);
        if (valid == text.size()) break;
        repaired += cReplacement;
        text.remove_prefix(valid + 1);
    }
    return repaired;
}

}  // namespace Orvane
