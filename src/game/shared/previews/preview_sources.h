// The two places that a preview comes from: the built-in assets and the downloader.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/texture.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace Orvane {
class IAssetsManager;
class IDownloaderFeature;
class IGetRequest;
}  // namespace Orvane

namespace Tindra::PreviewSources {

constexpr const char* cFallbackPreviewKey = "_background_preview_fallback";

// Null for a key that the catalogue does not list.
Engine::Task<Engine::TexturePtr> LoadBuiltIn(std::shared_ptr<Orvane::IAssetsManager> assets, std::string key,
                                             Engine::CancellationToken token);

// None when no file came. Null for a file that is no image, which is then deleted from the disk cache.
Engine::Task<std::optional<Engine::TexturePtr>> Download(
    std::shared_ptr<Orvane::IDownloaderFeature> downloader, std::shared_ptr<Orvane::IGetRequest> request,
    Engine::CancellationToken token);

}  // namespace Tindra::PreviewSources
