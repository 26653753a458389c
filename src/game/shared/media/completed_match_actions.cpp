/*
 * Saves, shares, restarts or deletes a finished picture. Init sets the match that the other calls
 * work on, and Clear cancels their work and drops it. Saving and sharing run as separate tasks
 * that both get the full image through GetTextureAsync, which caches it; a missing image or
 * service ends them early. Restart and delete differ in their popup and go through the same
 * ResetAndThen callback once the player confirms.
 */
#include "game/shared/media/completed_match_actions.h"

#include "data/configs/game_configs_accessor.h"
#include "data/downloader/downloader_interface.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/core/scope_guard.h"
#include "engine/log/logger.h"
#include "engine/render/image_codec.h"
#include "engine/tasks/background.h"
#include "engine/tasks/waits.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/locator/di.h"
#include "frame/utils/watermark_utils.h"
#include "game/catalogue/local_saved_match_provider.h"
#include "game/shared/media/share_service.h"
#include "game/shared/requests/picture_bundle_loader.h"
#include "game/shared/requests/upscale_requester.h"
#include "pdata/match_info.pb.h"
#include "ui/popups/popup_factory_interface.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

const Logger cLog{"CompletedMatchActions"};

// Null covers both missing bytes and bytes that do not decode, so callers check one result.
Task<BitmapPtr> DecodeAsync(FileData bytes, CancellationToken token) {
    return RunInBackground(
        [bytes = std::move(bytes)]() -> BitmapPtr {
            auto image = bytes ? DecodeImage(*bytes, PixelFormat::Rgb) : std::nullopt;
            return image ? std::make_shared<Bitmap>(std::move(*image)) : nullptr;
        },
        token);
}

Task<BitmapPtr> ImageFromBundleAsync(MatchProgressPtr progress, CancellationToken token) {
    const auto bundle = co_await LoadPictureBundleAsync(progress->matchid(), progress->updatedat(), token);
    if (!bundle) co_return nullptr;
    co_return co_await DecodeAsync(std::move(bundle->upscaled), token);
}

Task<BitmapPtr> DownloadImageAsync(std::string matchTypeID, CancellationToken token) {
    auto* downloader = DI::Get<IDownloaderFeature>();
    if (!downloader) co_return nullptr;
    const auto request = std::make_shared<UpscaleRequester>(matchTypeID);
    co_return co_await DecodeAsync(co_await WithCancellation(downloader->GetObject(request), token), token);
}

}  // namespace

void CompletedMatchActions::Init(MatchViewDataPtr matchViewData, MatchProgressPtr matchProgress,
                                 TexturePtr textureForSharing) {
    // Tasks and confirmations for the previous match end before the fields change, so none of them
    // acts on the new one.
    Clear();
    _matchViewData = std::move(matchViewData);
    _matchProgress = std::move(matchProgress);
    _textureForSharing = std::move(textureForSharing);
}

void CompletedMatchActions::Clear() {
    // Cancelled first: both tasks read the match fields again after their waits, and would find
    // them null.
    CancelShare();
    CancelSave();
    // A popup may still be open; ending the guard keeps its confirmation from running with no
    // match set.
    _confirming.EndAll();
    _matchViewData = nullptr;
    _matchProgress = nullptr;
    _textureForSharing = nullptr;
    _image = nullptr;
}

void CompletedMatchActions::SaveToGallery() {
    AnalyticsManager::LeaveBreadcrumb("click_save_to_gallery");
    // A second tap while a save is running is ignored.
    if (_matchProgress && !_isSaving) _saving.Start(SaveAsync(_saving.Token()));
}

void CompletedMatchActions::Share() {
    AnalyticsManager::LeaveBreadcrumb("click_share");
    if (_matchProgress && !_isSharing) _sharing.Start(ShareAsync(_sharing.Token()));
}

Task<> CompletedMatchActions::SaveAsync(CancellationToken token) {
    _isSaving = true;
    // Runs on the early co_return as well as at the end, so a failed save does not block the next
    // one.
    const ScopeGuard done([this] { _isSaving = false; });
    const BitmapPtr image = co_await GetTextureAsync(token);
    auto* gallery = DI::Get<IGalleryService>();
    if (!image || !gallery) co_return;

    const auto* profiles = DI::Get<IProfilesManager>();
    // The image goes in unmarked and the watermark separately, null for a profile that has the
    // right to save without it.
    const BitmapPtr watermark = profiles && profiles->GetNoWatermark() ? nullptr : _watermark;
    co_await gallery->SaveTextureToGalleryAsync(_matchProgress->matchid(), *image, token, watermark);
    cLog.Debug("OnActionButtonSave Handle");
}

// The right to save without the watermark does not extend to sharing.
Task<> CompletedMatchActions::ShareAsync(CancellationToken token) {
    _isSharing = true;
    const ScopeGuard done([this] { _isSharing = false; });
    const BitmapPtr image = co_await GetTextureAsync(token);
    auto* share = DI::Get<IShareService>();
    if (!image || !share) co_return;

    // The watermark is drawn into the pixels, so this works on a copy: _image is shared with later
    // saves and would carry the mark.
    Bitmap copy = *image;
    // A constant that is absent falls back to 0 and so gets the watermark too.
    if (GameConfigsAccessor::GetIntConstant("can_save_without_watermark", 0) == 0) {
        WatermarkUtils::AddWatermarkToBottomRight(copy, *_watermark, 1);
    }
    co_await share->ShareAsync(std::move(copy), _matchViewData->MatchTypeID());
    cLog.Debug("OnActionButtonShare Handle");
}

// Tries the nearest source first: the cached image, the pixels of the sharing texture, the picture
// bundle for Knockout pictures, then a download.
Task<BitmapPtr> CompletedMatchActions::GetTextureAsync(CancellationToken token) {
    BitmapPtr image = _image;
    if (!image && _textureForSharing) image = std::make_shared<Bitmap>(_textureForSharing->ReadPixels());
    if (!image && _matchViewData->PaintingMode == PaintingMode::Knockout) {
        image = co_await ImageFromBundleAsync(_matchProgress, token);
    }
    if (!image) image = co_await DownloadImageAsync(_matchViewData->MatchTypeID(), token);
    if (!image) cLog.Warn("The full image of {0} could not be obtained", _matchViewData->MatchTypeID());
    // A failure caches null, so the next tap tries the sources again.
    co_return _image = image;
}

void CompletedMatchActions::ResetMatch(std::function<void()> onReset) {
    AnalyticsManager::LeaveBreadcrumb("click_restart");
    cLog.Debug("OnActionButtonRestart Handle");
    auto* popups = DI::Get<IPopupFactory>();
    if (!popups || !_matchProgress) return;
    popups->GenerateRestartMatchConfirmationPopup(ResetAndThen(std::move(onReset)), nullptr);
}

void CompletedMatchActions::DeleteMatch(std::function<void()> onReset) {
    AnalyticsManager::LeaveBreadcrumb("click_delete");
    cLog.Debug("OnActionButtonDelete Handle");
    auto* popups = DI::Get<IPopupFactory>();
    if (!popups || !_matchProgress) return;
    popups->GenerateDeleteMatchConfirmationPopup(ResetAndThen(std::move(onReset)), nullptr);
}

std::function<void()> CompletedMatchActions::ResetAndThen(std::function<void()> onReset) {
    return _confirming.Guard([this, onReset = std::move(onReset)] {
        auto* profiles = DI::Get<IProfilesManager>();
        if (!profiles) return;
        profiles->ResetProgress(*_matchProgress);
        _matchViewData->UpdateProgressData(nullptr);
        LocalSavedMatchProvider::DeleteLocalMatchProgress(_matchProgress->matchid());
        // Comes last, so the caller refreshes after the profile, the view data and the local copy
        // have all been reset.
        if (onReset) onReset();
    });
}

}  // namespace Tindra
