/*
 * Stores the install's attribution in the wallet, chooses the configured campaign that fits it
 * best, and answers whether a picture is listed in that campaign's payload. The choice is made
 * once per object and remembered by name, while parsed payloads are cached by campaign name, so
 * later questions are plain lookups. A test setting bypasses the attribution but shares the same
 * payload cache.
 */
#include "data/profiles/rules/campaign_utils.h"

#include "config_game/config_campaign_map.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "data/profiles/rules/profiles_container.h"
#include "engine/core/json.h"
#include "engine/log/logger.h"
#include "pdata/pdata_wallet.pb.h"
#include "protocol/utf8_repair.h"

namespace Orvane {
namespace {

const Engine::Logger cLog{"CampaignUtilsImp"};

// How many conditions the set has, or none if the install fails one of them.
std::optional<int> Score(const MSPData::CampaignInfo& install, const MSConfigGame::CampaignSet& set) {
    using Condition = std::pair<std::string_view, std::string_view>;
    int score = 0;
    for (const auto& [actual, wanted] :
         {Condition(install.network(), set.network()), Condition(install.campaign(), set.campaign()),
          Condition(install.adgroup(), set.adgroup()), Condition(install.creative(), set.creative())}) {
        // An empty condition demands nothing and earns nothing, so a set with no conditions fits
        // every install with a score of 0.
        if (wanted.empty()) continue;
        // The wanted text may stand anywhere in the actual one, and case matters: "spring" fits
        // "eu_spring_sale" but not "Spring". An install that lacks the field fails the condition.
        if (actual.find(wanted) == std::string_view::npos) return std::nullopt;
        ++score;
    }
    return score;
}

}  // namespace

void CampaignUtilsImp::SetAttributionData(const std::string& network, const std::string& campaign,
                                          const std::string& adGroup, const std::string& creative) {
    auto& install = *_container.MutableWallet().mutable_campaign();
    if (network.empty()) return;
    install.set_network(RepairUtf8(network));
    if (!campaign.empty()) install.set_campaign(RepairUtf8(campaign));
    if (!adGroup.empty()) install.set_adgroup(RepairUtf8(adGroup));
    if (!creative.empty()) install.set_creative(RepairUtf8(creative));
}

bool CampaignUtilsImp::IsMatchFromCampaign(const std::string& matchTypeID) {
    // Read at each call, so the setting works even after a campaign has been chosen.
    if (GameConfigsAccessor::GetIntConstant("test_campaign_map", 0) == 1)
        return IsMatchFromCampaignDev(matchTypeID);
    MatchFromCampaignImpl();
    const auto promoted = _unpackedPayloads.find(_foundCampaignName);
    return promoted != _unpackedPayloads.end() && promoted->second.contains(matchTypeID);
}

bool CampaignUtilsImp::IsRewardGotten() {
    return _container.MutableWallet().mutable_campaign()->isrewardgotten();
}

void CampaignUtilsImp::ApplyReward() {
    _container.MutableWallet().mutable_campaign()->set_isrewardgotten(true);
}

// The most specific campaign that fits wins, and of equals the first.
void CampaignUtilsImp::MatchFromCampaignImpl() {
    // A search that finds nothing also counts as done and is not repeated.
    if (std::exchange(_matchWasDone, true)) return;
    const auto& install = *_container.MutableWallet().mutable_campaign();
    // `best` points into this local, so the name has to be copied out before the method returns.
    const auto campaigns = GameConfigsAccessor::Instance()->ConfigCampaign();

    const decltype(campaigns)::value_type* best = nullptr;
    std::optional<int> bestScore;
    for (const auto& campaign : campaigns) {
        if (!campaign.second->isenabled()) continue;
        // An empty optional is less than any number: a misfit never wins, while a score of 0 still
        // beats having no campaign yet. Scores of 1, 2, none and 2 choose the second campaign.
        if (const auto score = Score(install, *campaign.second); score > bestScore) {
            best = &campaign;
            bestScore = score;
        }
    }
    // The payload is looked at only after the choice, so a winner without one promotes nothing and
    // the runner-up does not step in.
    if (!best || best->second->payload().empty()) return;
    _foundCampaignName = best->first;
    Unpack(best->first, best->second->payload());
}

// For trying a campaign out: the first usable one applies, whatever the attribution.
bool CampaignUtilsImp::IsMatchFromCampaignDev(const std::string& matchTypeID) {
    for (const auto& [name, set] : GameConfigsAccessor::Instance()->ConfigCampaign()) {
        if (set->isenabled() && !set->payload().empty())
            return Unpack(name, set->payload()).contains(matchTypeID);
    }
    return false;
}

const CampaignUtilsImp::MatchIds& CampaignUtilsImp::Unpack(const std::string& campaignName,
                                                           const std::string& payload) {
    // The empty set goes in before parsing, so a payload that fails to parse is reported once and
    // from then on promotes nothing.
    const auto [entry, isNew] = _unpackedPayloads.try_emplace(campaignName);
    if (!isNew) return entry->second;
    try {
        // A missing key gives an empty set. A payload that is not an object, or a value of the
        // wrong type, throws and is caught below.
        entry->second = nlohmann::json::parse(payload).value("matches_to_up", MatchIds());
    } catch (const nlohmann::json::exception& error) {
        cLog.Error(error, "failed to read the payload of campaign {0}", campaignName);
    }
    return entry->second;
}

}  // namespace Orvane
