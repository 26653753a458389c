#include "online/services/diru_service.h"

#include "diru/diru.pb.h"
#include "frame/app/app_data.h"
#include "frame/storage/compression_utils.h"
#include "pdata/pdata_game_base.pb.h"
#include "pdata/pdata_wallet.pb.h"

namespace Orvane {
namespace {

using namespace MSDiru;

const Engine::Logger cLog{"DiruService"};

// A group of its own, so that a failed wallet load and the client's other calls do not abort each other.
constexpr int cWalletGroupIndex = 11;

const ProfileEntry* FindEntry(const auto& profiles, ProfileType type) {
    const auto found = profiles.find(type);
    return found == profiles.end() ? nullptr : &found->second;
}

}  // namespace

DiruService::DiruService(const ServiceContext& context) : ServiceAbstract(context, cLog) {}

void DiruService::GetProfiles() {
    GetProfileRequest request;
    request.set_userid(CurrentAppData().UserID());
    Load({.request = {.MethodPath = GetProfileMethod}, .debug = "get profile {0}"}, request,
         _unreadableGameBases, [this](int code, bool success) {
             if (!success) {
                 cLog.Error("failed to get profile {0}", code);
                 OnPDataLoadFailed.Raise(code);
             }
             OnPDataLoaded.Raise(success);
         });
}

void DiruService::GetProfileCS() {
    GetProfileCSRequest request;
    request.add_profileid(ProfileTypeWallet);
    request.set_userid(CurrentAppData().UserID());
    Load({.request = {.MethodPath = GetProfileCSMethod},
          .debug = "get profile cs started {0}",
          .groupIndex = cWalletGroupIndex},
         request, _unreadableWallets, [this](int code, bool success) {
             if (!success) {
                 cLog.Error("failed to get profile cs {0}", code);
                 OnPDataWalletLoadFailed.Raise(code);
             }
             OnPDataWalletLoaded.Raise(success);
         });
}

void DiruService::Load(const Operation& operation, const ProtoMessage& request, int& unreadableInARow,
                       std::function<void(int, bool)> onDone) {
    Call<GetProfileResponse>(
        operation, request,
        [this, &unreadableInARow, onDone = std::move(onDone)](int code, const GetProfileResponse* response) {
            const bool isUnreadable = response && !SetupProfiles(response->profiles());
            unreadableInARow = isUnreadable ? unreadableInARow + 1 : 0;
            onDone(isUnreadable ? ResponseCode::DEFAULT : code, response && !isUnreadable);
        });
}

bool DiruService::SetupProfiles(const Profiles& profiles) {
    const ProfileEntry* baseEntry = FindEntry(profiles, ProfileTypeGameBase);
    const ProfileEntry* walletEntry = FindEntry(profiles, ProfileTypeWallet);
    if (walletEntry) cLog.Debug("wallet profile loaded with size {0}", walletEntry->payload().size());
    const bool hasWallet = walletEntry && !walletEntry->payload().empty();

    auto gameBase = baseEntry ? Read<MSPData::PDataGameBase>(baseEntry->payload()) : std::nullopt;
    auto wallet = hasWallet ? ReadWallet(*walletEntry) : std::nullopt;
    if ((baseEntry && !gameBase) || (hasWallet && !wallet)) return false;

    if (gameBase) {
        _pdataBase.Set(std::move(*gameBase), baseEntry->version());
        OnPDataGameBaseChanged.Raise(*_pdataBase.PData, nullptr);
    }
    if (wallet) _pdataWallet.Set(std::move(*wallet), walletEntry->version());
    if (walletEntry) OnPDataWalletChanged.Raise(hasWallet ? PDataWallet() : nullptr, nullptr);
    return true;
}

std::optional<MSPData::PDataWallet> DiruService::ReadWallet(const ProfileEntry& entry) const {
    std::string bytes;
    try {
        bytes = CompressionUtils::DecompressFromZip(entry.payload());
    } catch (const std::runtime_error& error) {
        cLog.Error(error, "failed to decompress the wallet profile");
        return std::nullopt;
    }
    cLog.Debug("wallet profile size after decompress {0}", bytes.size());
    auto wallet = Read<MSPData::PDataWallet>(bytes);
    if (wallet) wallet->mutable_version()->set_dataver(entry.version());
    return wallet;
}

void DiruService::UpdateProfileCS(const UpdateProfileRequest& request,
                                  ResponseCallback<UpdateProfileResponse> callback) {
    Call({.request = {.MethodPath = UpdateProfileCSMethod, .RequestType = RequestType::SendViaHttp},
          .debug = "update profile started {0}",
          .running = "update profile is already running"},
         request, std::move(callback));
}

void DiruService::StartMatch(const StartMatchRequest& request,
                             ResponseCallback<StartMatchResponse> callback) {
    Call({.request = {.MethodPath = StartMatchMethod, .RepeatAttempts = 0},
          .debug = "start match started {0}",
          .running = "start match is already running"},
         request, std::move(callback));
}

void DiruService::CompleteMatch(const CompleteMatchRequest& request,
                                ResponseCallback<CompleteMatchResponse> callback) {
    Call({.request = {.MethodPath = CompleteMatchMethod, .RepeatAttempts = 0},
          .debug = "complete match started {0}",
          .running = "complete match is already running"},
         request, std::move(callback));
}

void DiruService::GetRecommendation(const GetRecommendationRequest& request,
                                    ResponseCallback<GetRecommendationResponse> callback) {
    Call({.request = {.MethodPath = GetRecommendationMethod, .RepeatAttempts = 1},
          .debug = "get recommendation started {0}",
          .running = "get recommendation is already running"},
         request, std::move(callback));
}

void DiruService::EnterCompetition(const EnterCompetitionRequest& request,
                                   ResponseCallback<EnterCompetitionResponse> callback,
                                   std::int64_t requestClientTime) {
    Call({.request = {.MethodPath = EnterCompetitionMethod, .ClientTime = requestClientTime},
          .debug = "enter competition started {0}",
          .running = "enter competition is already running"},
         request, std::move(callback),
         [this](const auto& response) { return SetupProfiles(response.profiles()); });
}

void DiruService::CompleteCompetition(const CompleteCompetitionRequest& request,
                                      ResponseCallback<CompleteCompetitionResponse> callback,
                                      std::int64_t requestClientTime) {
    Call({.request = {.MethodPath = CompleteCompetitionMethod, .ClientTime = requestClientTime},
          .debug = "complete competition started {0}",
          .running = "complete competition is already running"},
         request, std::move(callback),
         [this](const auto& response) { return SetupProfiles(response.profiles()); });
}

void DiruService::UpdateUserAvatar(const UpdateUserAvatarRequest& request,
                                   ResponseCallback<UpdateUserAvatarResponse> callback,
                                   std::int64_t requestClientTime) {
    Call({.request = {.MethodPath = UpdateUserAvatarMethod, .ClientTime = requestClientTime},
          .debug = "update user avatar started {0}",
          .running = "update user avatar is already running"},
         request, std::move(callback));
}

void DiruService::GroupCreate(const GroupCreateRequest& request,
                              ResponseCallback<GroupCreateResponse> callback,
                              std::int64_t requestClientTime) {
    Call({.request = {.MethodPath = GroupCreateMethod, .ClientTime = requestClientTime},
          .debug = "group create started {0}",
          .running = "group create is already running"},
         request, std::move(callback));
}

void DiruService::Notify(const MSEvents::Event& serverEvent) {
    if (serverEvent.type() == MSEvents::ETNeedResync) return OnNeedResync.Raise();
    if (serverEvent.type() != MSEvents::ETGLPDataDiff) return LogUnsupportedEvent(cLog, serverEvent);
    const auto diff = Read<MSEvents::PDataDiff>(serverEvent.payload());
    if (!diff) return;
    const DiffOutcome outcome = ApplyProfileDiff(*diff, /*fromEvent=*/true, ProfileTypeGameBase, _pdataBase,
                                                 OnPDataGameBaseChanged, cLog);
    if (outcome == DiffOutcome::VersionGap) GetProfiles();
}

void DiruService::LogReply(const IRequest& request) const {
    cLog.Debug("notify request ID {0}, Code {1}, Method {2}.", request.ID(), request.Code(),
               request.Method());
}

}  // namespace Orvane
