// Which advertising campaign the player came from, and which pictures it promotes.
#pragma once

#include <unordered_map>
#include <unordered_set>

#include "data/profiles/rules/profile_rule.h"

namespace Orvane {

class CampaignUtilsImp final : public ProfileRule {
public:
    using ProfileRule::ProfileRule;

    // Without a network nothing is stored. Any other empty text leaves the stored one.
    void SetAttributionData(const std::string& network, const std::string& campaign,
                            const std::string& adGroup, const std::string& creative);
    // The campaign is chosen at the first call, so that a late report does not reorder the library.
    bool IsMatchFromCampaign(const std::string& matchTypeID);

    bool IsRewardGotten();
    void ApplyReward();

private:
    using MatchIds = std::unordered_set<std::string>;

    void MatchFromCampaignImpl();
    bool IsMatchFromCampaignDev(const std::string& matchTypeID);
    const MatchIds& Unpack(const std::string& campaignName, const std::string& payload);

    std::unordered_map<std::string, MatchIds> _unpackedPayloads;
    std::string _foundCampaignName;
    bool _matchWasDone = false;
};

}  // namespace Orvane
