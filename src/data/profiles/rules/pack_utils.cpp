/*
 * Keeps a claimed mark per pack in the wallet, where a pack without an entry reads as unclaimed
 * and the first setting adds one, even for a false mark.
 */
#include "data/profiles/rules/pack_utils.h"

#include "data/profiles/rules/profiles_container.h"
#include "pdata/pdata_wallet.pb.h"

namespace Orvane {

bool PackUtilsImpl::IsRewardClaimedForPack(const std::string& packId) {
    const auto& packs = _container.MutableWallet().mutable_packs()->packs();
    const MSPData::Pack* pack = FindEntry(packs, &MSPData::Pack::packtypeid, packId);
    return pack && pack->isrewardgotten();
}

void PackUtilsImpl::SetRewardClaimedForPack(const std::string& packId, bool claimed) {
    auto& packs = *_container.MutableWallet().mutable_packs()->mutable_packs();
    MSPData::Pack* pack = FindEntry(packs, &MSPData::Pack::packtypeid, packId);
    // Adding only after a failed search keeps a single entry per pack.
    if (!pack) {
        pack = packs.Add();
        pack->set_packtypeid(packId);
    }
    pack->set_isrewardgotten(claimed);
}

}  // namespace Orvane
