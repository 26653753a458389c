// The account as the player sees it, with the linked social accounts filling the gaps.
#pragma once

#include <optional>

#include "data/profiles/rules/profile_rule.h"

namespace Orvane {

class AccountUtilsImpl final : public ProfileRule {
public:
    using ProfileRule::ProfileRule;

    std::uint32_t GetAccountLevel() const;
    // Without the "#" tag that makes it unique.
    std::string GetAccountName() const;
    std::string GetAvatarURL() const;
    std::string GetAccountLang() const;
    std::optional<MSPData::LinksToSocialNetworksData> GetAccountLinkInfo() const;

private:
    std::string GetAccountNameImpl() const;
};

}  // namespace Orvane
