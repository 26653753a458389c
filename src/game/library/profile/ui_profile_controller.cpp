/*
 * Fills the head of My Works and passes tab selections on to the list controller. ShowProfile runs
 * when the component is enabled and when the shared profile data changes; it sets the texts at
 * once and leaves the avatar to a coroutine. Avatar requests draw their tokens from one
 * cancellation source, renewed for each.
 */
#include "game/library/profile/ui_profile_controller.h"

#include "data/downloader/downloader_interface.h"
#include "data/localization/localization_manager.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/log/logger.h"
#include "engine/render/texture_loading.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/ui/text.h"
#include "frame/app/app_data.h"
#include "frame/app/app_single_point.h"
#include "frame/locator/di.h"
#include "game/library/profile/ui_friend_avatar.h"
#include "game/library/profile/ui_my_work_controller.h"
#include "game/library/profile/ui_profile_tabs.h"
#include "game/shared/requests/avatar_requester.h"
#include "online/online_interface.h"
#include "online/services/profile_service_interface.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const Logger cLog{"UIProfileController"};

// An empty label would still take its line.
void ShowText(Object& line, Text& label, std::string text) {
    line.SetActive(!text.empty());
    label.SetText(std::move(text));
}

}  // namespace

void UIProfileController::OnCreate() {
    // Without the online service the profile is still filled on enabling, but nothing here follows
    // later changes.
    if (auto* online = DI::TryGet<IOnline>()) {
        Keep(online->ProfileService().OnPDataSharedChanged.Subscribe(
            [this](const auto&, const auto*) { ShowProfile(); }));
    }
    Keep(_refs.tabs.OnTabSelected.Subscribe([this](int index) { TabsOnOnTabSelected(index); }));
}

void UIProfileController::ShowProfile() {
    const auto* profiles = DI::TryGet<IProfilesManager>();
    // Skipping an inactive head loses nothing, as OnEnable calls this again.
    if (!profiles || !GetObject().IsActiveInHierarchy()) return;

    const std::string name = profiles->GetAccountName();
    // An empty name is passed on as it is, which hides the line; formatting it would give a
    // greeting to nobody.
    ShowText(_refs.labelProfileName.GetObject(), _refs.labelProfileName,
             name.empty() ? name : LocalizationManager::GetText("profile_greetings_name", name));
    ShowText(_refs.inviteCodeLine, _refs.labelInviteCode, CurrentAppData().InviteCode());
    if (const std::string url = profiles->GetAvatarURL(); !url.empty())
        Start(GetAvatarAsync(url, _avatarRequest.Renew()));
}

Task<> UIProfileController::GetAvatarAsync(std::string url, CancellationToken token) {
    FileData bytes = co_await WithCancellation(
        DI::Get<IDownloaderFeature>()->GetObject(std::make_shared<AvatarRequester>(url)), token);

    // Stays null when the download or the decoding gives nothing, and both cases then fall back to
    // the default picture below.
    TexturePtr avatar;
    if (bytes) {
        avatar = co_await DecodeTextureAsync(std::move(*bytes), {}, PixelFormat::Rgb, token);
        avatar ? cLog.Info("Set avatar image {0} {1}", avatar->Size().x, avatar->Size().y)
               : cLog.Warn("Failed to load self avatar from task result");
    }
    // Must come before the next line, which moves the avatar out.
    _refs.defaultAvatar.SetActive(!avatar);
    _refs.selfAvatar.SyncWithTexture(std::move(avatar));
}

void UIProfileController::TabsOnOnTabSelected(int index) const {
    // An index other than 0 or 1 is ignored.
    if (index == 0) _refs.myWork.ShowWorkType(UIMyWorkController::MyWorkType::InProgress);
    if (index == 1) _refs.myWork.ShowWorkType(UIMyWorkController::MyWorkType::Finished);
}

}  // namespace Tindra
