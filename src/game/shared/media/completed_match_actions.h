// What can be done with a picture besides painting it: save it, share it, and wipe its progress.
#pragma once

#include <functional>
#include <optional>

#include "engine/render/texture.h"
#include "engine/tasks/task.h"
#include "game/catalogue/view_data/match_view_data.h"
#include "game/shared/media/gallery_service.h"

namespace Tindra {

class CompletedMatchActions final {
public:
    explicit CompletedMatchActions(Engine::Bitmap watermark)
        : _watermark(std::make_shared<Engine::Bitmap>(std::move(watermark))) {}

    // Ends whatever it was doing for another picture. Without the texture, the full image is fetched when it
    // is first needed.
    void Init(MatchViewDataPtr matchViewData, Orvane::MatchProgressPtr matchProgress,
              Engine::TexturePtr textureForSharing);
    // Forgets the picture. The actions then do nothing, and neither does a confirmation that is still open.
    void Clear();

    // One of each runs at a time.
    void SaveToGallery();
    void Share();
    void CancelSave() { _saving.EndAll(); }
    void CancelShare() { _sharing.EndAll(); }

    // Both ask first. `onReset` follows a confirmed reset.
    void ResetMatch(std::function<void()> onReset);
    void DeleteMatch(std::function<void()> onReset);

private:
    Engine::Task<> SaveAsync(Engine::CancellationToken token);
    Engine::Task<> ShareAsync(Engine::CancellationToken token);
    // Null when no source has it.
    Engine::Task<BitmapPtr> GetTextureAsync(Engine::CancellationToken token);
    std::function<void()> ResetAndThen(std::function<void()> onReset);

    BitmapPtr _watermark;
    MatchViewDataPtr _matchViewData;
    Orvane::MatchProgressPtr _matchProgress;
    Engine::TexturePtr _textureForSharing;
    BitmapPtr _image;
    bool _isSaving = false;
    bool _isSharing = false;
    Engine::TaskScope _saving;
    Engine::TaskScope _sharing;
    Engine::TaskScope _confirming;
};

}  // namespace Tindra
