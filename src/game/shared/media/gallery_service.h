// Saves a finished picture to the device's gallery.
#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/tasks/task.h"

namespace Tindra {

using BitmapPtr = std::shared_ptr<const Engine::Bitmap>;

class IGalleryService {
public:
    virtual ~IGalleryService() = default;

    // Tells the player of a success or of a missing permission; neither that nor a failed write fails the
    // task. The token ends only the wait for the permission. The watermark may be null.
    virtual Engine::Task<> SaveTextureToGalleryAsync(std::string matchId, Engine::Bitmap image,
                                                     Engine::CancellationToken token,
                                                     BitmapPtr watermark) = 0;
    // Cancels a running save.
    virtual void Clear() = 0;
};

class GalleryService final : public IGalleryService {
public:
    Engine::Task<> SaveTextureToGalleryAsync(std::string matchId, Engine::Bitmap image,
                                             Engine::CancellationToken token, BitmapPtr watermark) override;
    void Clear() override { _tasks.EndAll(); }

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    Engine::TaskScope _tasks;
};

}  // namespace Tindra
