/*
 * Maps a social type to one text field of the linked-accounts record and reports whether that
 * field is filled. The record is fetched on each call, so the answer follows the current player
 * data.
 */
#include "game/library/linking/link_checker.h"

#include <array>

#include "data/profiles/profiles_manager_interface.h"
#include "frame/locator/di.h"
#include "pdata/settings.pb.h"

namespace Tindra {

using namespace Orvane;

bool LinkChecker::IsSocialNetworkConnected(MonoSocialTypeEnum socialType) const {
    const auto* profiles = DI::TryGet<IProfilesManager>();
    const auto links = profiles ? profiles->GetAccountLinkedInfo() : std::nullopt;
    if (!links) return false;

    // In the enumeration's order, after `Undefined`.
    // clang-format off
    const std::array fields{
        &links->facebookid(),     &links->facebookname(),     &links->facebookurl(),
        &links->googleid(),       &links->googlename(),       &links->googleurl(),
        &links->gamecenterid(),   &links->gamecentername(),   &links->gamecenterurl(),
        &links->steamid(),        &links->steamname(),        &links->steamurl(),
        &links->twitterid(),      &links->twittername(),      &links->twitterurl(),
        &links->applesigninid(),  &links->applesigninname(),  &links->applesigninurl(),
        &links->googleplayerid(), &links->googleplayername(), &links->googleplayerurl()};
    // clang-format on
    const int index = static_cast<int>(socialType) - 1;
    // The enumeration's value minus one picks the field: 1 gives index 0, the Facebook id. Value 0
    // gives -1 and value 22 gives 21, the array's size, and both answer false. A new enumerator in
    // the middle needs its field at the same place.
    return index >= 0 && index < std::ssize(fields) && !fields[index]->empty();
}

}  // namespace Tindra
