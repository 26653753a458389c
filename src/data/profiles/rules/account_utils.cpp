/*
 * Reads the account's name, avatar, language and links from the settings in the shared record,
 * while the level is a token count. For a generated name and for the avatar, several sources are
 * tried in a fixed order, and the first text that is not empty wins.
 */
#include "data/profiles/rules/account_utils.h"

#include "data/profiles/rules/profiles_container.h"
#include "pdata/pdata_shared.pb.h"

namespace Orvane {
namespace {

constexpr std::string_view cGeneratedNamePrefix = "player_";
constexpr std::string_view cBucketPrefix = "bucket:/";

std::string FirstNonEmpty(std::initializer_list<std::string_view> texts) {
    const auto* found = std::ranges::find_if_not(texts, &std::string_view::empty);
    return found == texts.end() ? std::string() : std::string(*found);
}

}  // namespace

std::uint32_t AccountUtilsImpl::GetAccountLevel() const {
    return _container.TokenUtils.GetTokenCount("level");
}

std::string AccountUtilsImpl::GetAccountName() const {
    const std::string name = GetAccountNameImpl();
    // Without a '#', find gives npos and substr keeps the whole name; "Ann#42" becomes "Ann".
    return name.substr(0, name.find('#'));
}

std::string AccountUtilsImpl::GetAvatarURL() const {
    const auto& settings = _container.Shared().settings();
    const auto& links = settings.linkstosocialnetworksdata();
    // The order decides: the avatar in the account's own settings comes before those of the linked
    // accounts.
    std::string url = FirstNonEmpty({settings.commoninfo().avatarurl(), links.facebookurl(), links.steamurl(),
                                     links.twitterurl(), links.googleurl(), links.googleplayerurl()});
    if (!url.starts_with(cBucketPrefix)) return url;
    // The first pass erases at 0, where the prefix was just found, and later ones drop repeats:
    // "bucket:/bucket:/a.png" gives "a.png".
    for (std::size_t at = 0; at != std::string::npos; at = url.find(cBucketPrefix, at))
        url.erase(at, cBucketPrefix.size());
    return url;
}

std::string AccountUtilsImpl::GetAccountLang() const {
    return _container.Shared().settings().languagedata().lang();
}

std::optional<MSPData::LinksToSocialNetworksData> AccountUtilsImpl::GetAccountLinkInfo() const {
    const auto& settings = _container.Shared().settings();
    if (!settings.has_linkstosocialnetworksdata()) return std::nullopt;
    return settings.linkstosocialnetworksdata();
}

std::string AccountUtilsImpl::GetAccountNameImpl() const {
    const auto& settings = _container.Shared().settings();
    const std::string& name = settings.namedata().name();
    // Only a generated name gives way to a linked one. It also stands last in the list, so it is
    // kept when no link has a name.
    if (!name.starts_with(cGeneratedNamePrefix)) return name;
    const auto& links = settings.linkstosocialnetworksdata();
    return FirstNonEmpty({links.facebookname(), links.steamname(), links.twittername(),
                          links.gamecentername(), links.applesigninname(), links.googlename(),
                          links.googleplayername(), name});
}

}  // namespace Orvane
