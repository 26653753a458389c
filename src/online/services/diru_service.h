// Loads the game base and the wallet, keeps the first in step with the server's diffs and uploads the second.
#pragma once

#include <algorithm>

#include "online/services/diru_service_interface.h"
#include "online/services/pdata_wrapper.h"
#include "online/transport/service_abstract.h"

namespace diru {
// Declared here because the profile map and ReadWallet below name it; a forward declaration is
// enough, as the class is used only as a template argument and by reference.
class ProfileEntry;
}

namespace Orvane {

// Two profiles live side by side, each with its own wrapper, its own count of unreadable loads and
// its own loaded event, so trouble with one does not show up as trouble with the other.
// GetProfiles and GetProfileCS take no callback and report through events, while the other
// requests answer the callback they are given.
class DiruService final : public ServiceAbstract, public IDiruService {
public:
    static constexpr const char* GetProfileCSMethod = "/diru/GetProfileCS";
    static constexpr const char* UpdateProfileCSMethod = "/diru/UpdateProfileCS";
    static constexpr const char* GetProfileMethod = "/diru/GetProfile";
    static constexpr const char* EnterCompetitionMethod = "/diru/EnterCompetition";
    static constexpr const char* CompleteCompetitionMethod = "/diru/CompleteCompetition";
    static constexpr const char* UpdateUserAvatarMethod = "/diru/UpdateUserAvatar";
    static constexpr const char* GroupCreateMethod = "/diru/GroupCreate";
    static constexpr const char* StartMatchMethod = "/diru/StartMatch";
    static constexpr const char* CompleteMatchMethod = "/diru/CompleteMatch";
    static constexpr const char* GetRecommendationMethod = "/diru/GetRecommendation";

    explicit DiruService(const ServiceContext& context);

    // The wrapper keeps ownership, so a caller may look but must not delete the object or keep the
    // pointer beyond the life of this service.
    const MSPData::PDataGameBase* PDataGameBase() const override { return _pdataBase.PData.get(); }
    // Not part of IDiruService: code that holds only the interface gets the wallet from
    // OnPDataWalletChanged instead.
    const MSPData::PDataWallet* PDataWallet() const { return _pdataWallet.PData.get(); }
    // How often in a row the server has sent a game base, or a wallet, that could not be read.
    int UnreadableLoadsInARow() const { return std::max(_unreadableGameBases, _unreadableWallets); }

    // Loads the game base.
    void GetProfiles();
    void GetProfileCS() override;
    void UpdateProfileCS(const MSDiru::UpdateProfileRequest& request,
                         ResponseCallback<MSDiru::UpdateProfileResponse> callback) override;

    void StartMatch(const MSDiru::StartMatchRequest& request,
                    ResponseCallback<MSDiru::StartMatchResponse> callback) override;
    void CompleteMatch(const MSDiru::CompleteMatchRequest& request,
                       ResponseCallback<MSDiru::CompleteMatchResponse> callback) override;
    void GetRecommendation(const MSDiru::GetRecommendationRequest& request,
                           ResponseCallback<MSDiru::GetRecommendationResponse> callback) override;

    // This call and the three below it take the client time from the caller, whereas StartMatch,
    // CompleteMatch and GetRecommendation have no such parameter.
    void EnterCompetition(const MSDiru::EnterCompetitionRequest& request,
                          ResponseCallback<MSDiru::EnterCompetitionResponse> callback,
                          std::int64_t requestClientTime) override;
    void CompleteCompetition(const MSDiru::CompleteCompetitionRequest& request,
                             ResponseCallback<MSDiru::CompleteCompetitionResponse> callback,
                             std::int64_t requestClientTime) override;
    void UpdateUserAvatar(const MSDiru::UpdateUserAvatarRequest& request,
                          ResponseCallback<MSDiru::UpdateUserAvatarResponse> callback,
                          std::int64_t requestClientTime) override;
    void GroupCreate(const MSDiru::GroupCreateRequest& request,
                     ResponseCallback<MSDiru::GroupCreateResponse> callback,
                     std::int64_t requestClientTime) override;

    using ServiceAbstract::Notify;
    // Declaring this override would hide any other Notify overloads of the base, which is why the
    // using-declaration stands above it.
    void Notify(const MSEvents::Event& serverEvent) override;

    // After every answer to GetProfiles and to GetProfileCS, with whether it succeeded.
    Engine::Event<bool> OnPDataLoaded;
    Engine::Event<bool> OnPDataWalletLoaded;

private:
    using Profiles = google::protobuf::Map<std::uint32_t, MSDiru::ProfileEntry>;

    void LogReply(const IRequest& request) const override;
    // The counter comes by reference, so the caller chooses which of the two runs of unreadable
    // answers this load belongs to. The outcome comes through onDone, not as a return value.
    void Load(const Operation& operation, const ProtoMessage& request, int& unreadableInARow,
              std::function<void(int code, bool success)> onDone);
    // Takes all of them or, when one cannot be read, none.
    bool SetupProfiles(const Profiles& profiles);
    // Being const, it cannot touch the stored wallet or the counters; the caller has to store what
    // it returns. An empty optional means there is no wallet to take.
    std::optional<MSPData::PDataWallet> ReadWallet(const MSDiru::ProfileEntry& entry) const;

    PDataWrapper<MSPData::PDataGameBase> _pdataBase;
    PDataWrapper<MSPData::PDataWallet> _pdataWallet;
    // The two counts are kept apart and never added up: with 2 here and 1 for the wallet,
    // UnreadableLoadsInARow gives 2, not 3.
    int _unreadableGameBases = 0;
    int _unreadableWallets = 0;
};

}  // namespace Orvane
