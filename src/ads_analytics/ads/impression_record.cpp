/*
 * Reads stored impressions key by key and turns one into the protobuf message for the backend.
 * `ToAdsInfo` fills the message through a `CheckedReader`, which reports a bad text field and
 * remembers it, and only at the end decides whether the message is returned. Numbers go past the
 * reader: a missing or unfit one becomes 0 and does not fail the record.
 */
#include "ads_analytics/ads/impression_record.h"

#include "ads/ads.pb.h"
#include "engine/log/logger.h"
#include "protocol/utf8_repair.h"

namespace Orvane {
namespace {

const Engine::Logger cLog{"AdsCore"};

// The range check uses the type asked for, so a revenue of 1e300 comes back from `RevenueOf` as a
// double but turns into 0 in the float field of the message.
template <class T>
T NumberOf(const ImpressionRecord& record, const char* key) {
    const auto found = record.find(key);
    return found != record.end() && Engine::JsonNumberFits<T>(*found) ? found->get<T>() : T{};
}

// Goes on after a fault, so that the log shows them all.
class CheckedReader final {
public:
    explicit CheckedReader(const ImpressionRecord& record) : _record(record) {}

    bool IsValid() const { return _isValid; }

    // The repair comes first, so the checks in the other two readers see the text that will go
    // into the message.
    std::string Optional(const char* key) const { return RepairUtf8(TextOf(_record, key)); }

    std::string Required(const char* key) {
        std::string value = Optional(key);
        if (value.empty()) Reject(fmt::format("impression {} is empty", key));
        return value;
    }

    // An empty value is refused too, as it is in neither list; the match is exact, so "Banner"
    // fails where "banner" passes.
    std::string OneOf(const char* key, std::initializer_list<std::string_view> allowed,
                      const char* complaint) {
        std::string value = Optional(key);
        if (std::ranges::count(allowed, value) == 0) Reject(complaint + value);
        return value;
    }

private:
    void Reject(const std::string& message) {
        cLog.Error(message);
        _isValid = false;
    }

    const ImpressionRecord& _record;
    bool _isValid = true;
};

}  // namespace

std::string TextOf(const ImpressionRecord& record, const char* key) {
    // `find` gives the end for a record that is not an object, so such a record reads as empty
    // instead of throwing.
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : "";
}

double RevenueOf(const ImpressionRecord& record) {
    return NumberOf<double>(record, "revenue");
}

std::optional<MSAds::AdsInfo> ToAdsInfo(const ImpressionRecord& record) {
    CheckedReader read(record);
    MSAds::AdsInfo info;
    info.set_transaction_id(read.Required("transaction_id"));
    info.set_ad_unit_id(read.Required("ad_unit_id"));
    info.set_ad_unit_name(read.Required("ad_unit_name"));
    info.set_format(
        read.OneOf("format", {"banner", "reward", "inter"}, "impression format is empty or strange name "));
    info.set_platform(read.OneOf("platform", {"android", "ios", "editor", "linux"},
                                 "impression platform is empty or strange "));
    info.set_placement(read.Required("placement"));
    info.set_revenue(NumberOf<float>(record, "revenue"));
    info.set_precision(read.Required("precision"));
    info.set_network(read.Required("network"));
    info.set_network_placement(read.Optional("network_placement"));
    info.set_cc(read.Required("cc"));
    info.set_waterfall_name(read.Optional("waterfall_name"));
    info.set_user_id(read.Required("user_id"));
    info.set_ts(NumberOf<std::int64_t>(record, "ts"));
    info.set_idfa(read.Optional("idfa"));
    info.set_segment_id(read.Optional("segment_id"));
    info.set_creative_identifier(read.Optional("creative_identifier"));
    info.set_device_type(read.Required("device_type"));
    info.set_ads_type_id(read.Required("ads_type_id"));
    if (!read.IsValid()) return std::nullopt;
    return info;
}

}  // namespace Orvane
