/*
 * Keeps one flag in the wallet's tutorial section; even reading it goes through the mutable
 * accessors, which create an absent section.
 */
#include "data/profiles/rules/tutorial_utils.h"

#include "data/profiles/rules/profiles_container.h"
#include "pdata/pdata_wallet.pb.h"

namespace Orvane {

bool TutorialUtilsImpl::IsRewardGotten() {
    return _container.MutableWallet().mutable_tutorial()->isrewardgotten();
}

void TutorialUtilsImpl::ApplyReward() {
    _container.MutableWallet().mutable_tutorial()->set_isrewardgotten(true);
}

}  // namespace Orvane
