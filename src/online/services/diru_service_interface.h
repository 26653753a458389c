// The client of the backend's game-logic service, which keeps the game base and the wallet.
#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "online/transport/response_callback.h"
#include "protocol/namespaces.h"

namespace diru {
class CompleteCompetitionRequest;
class CompleteCompetitionResponse;
class CompleteMatchRequest;
class CompleteMatchResponse;
class EnterCompetitionRequest;
class EnterCompetitionResponse;
class GetRecommendationRequest;
class GetRecommendationResponse;
class GroupCreateRequest;
class GroupCreateResponse;
class StartMatchRequest;
class StartMatchResponse;
class UpdateProfileRequest;
class UpdateProfileResponse;
class UpdateUserAvatarRequest;
class UpdateUserAvatarResponse;
}  // namespace diru

namespace pdata {
class PDataGameBase;
class PDataWallet;
}  // namespace pdata

namespace Orvane {

class IDiruService {
public:
    virtual ~IDiruService() = default;

    // Null until it is first loaded.
    virtual const MSPData::PDataGameBase* PDataGameBase() const = 0;

    // Loads the wallet; the result comes through the events.
    virtual void GetProfileCS() = 0;
    virtual void UpdateProfileCS(const MSDiru::UpdateProfileRequest& request,
                                 ResponseCallback<MSDiru::UpdateProfileResponse> callback) = 0;

    virtual void StartMatch(const MSDiru::StartMatchRequest& request,
                            ResponseCallback<MSDiru::StartMatchResponse> callback) = 0;
    virtual void CompleteMatch(const MSDiru::CompleteMatchRequest& request,
                               ResponseCallback<MSDiru::CompleteMatchResponse> callback) = 0;
    virtual void GetRecommendation(const MSDiru::GetRecommendationRequest& request,
                                   ResponseCallback<MSDiru::GetRecommendationResponse> callback) = 0;

    virtual void EnterCompetition(const MSDiru::EnterCompetitionRequest& request,
                                  ResponseCallback<MSDiru::EnterCompetitionResponse> callback,
                                  std::int64_t requestClientTime) = 0;
    virtual void CompleteCompetition(const MSDiru::CompleteCompetitionRequest& request,
                                     ResponseCallback<MSDiru::CompleteCompetitionResponse> callback,
                                     std::int64_t requestClientTime) = 0;
    virtual void UpdateUserAvatar(const MSDiru::UpdateUserAvatarRequest& request,
                                  ResponseCallback<MSDiru::UpdateUserAvatarResponse> callback,
                                  std::int64_t requestClientTime) = 0;
    virtual void GroupCreate(const MSDiru::GroupCreateRequest& request,
                             ResponseCallback<MSDiru::GroupCreateResponse> callback,
                             std::int64_t requestClientTime) = 0;

    Engine::Event<> OnNeedResync;
    Engine::Event<int> OnPDataLoadFailed;
    Engine::Event<int> OnPDataWalletLoadFailed;
    // The profile, and the diff that changed it, which is null after a load. Copy what you keep.
    Engine::Event<const MSPData::PDataGameBase&, const MSPData::PDataGameBase*> OnPDataGameBaseChanged;
    // Likewise. The wallet is null when the server has none for this player.
    Engine::Event<const MSPData::PDataWallet*, const MSPData::PDataWallet*> OnPDataWalletChanged;
};

}  // namespace Orvane
