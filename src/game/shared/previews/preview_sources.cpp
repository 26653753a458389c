/*
 * Loads preview textures as coroutines that take the caller's token. Built-in ones are looked up
 * by key in the asset catalogue, while downloaded ones arrive as raw bytes and are decoded here.
 * The two download failures look different, so a caller must test the optional before it tests the
 * pointer.
 */
#include "game/shared/previews/preview_sources.h"

#include "data/assets/assets_manager_interface.h"
#include "data/downloader/downloader_interface.h"
#include "engine/log/logger.h"
#include "engine/render/texture_loading.h"
#include "engine/tasks/waits.h"

namespace Tindra {
namespace {

using namespace Engine;

const Logger cLog{"PreviewSources"};

// A cell shows its preview at a third of its size, where fine lines would break up without mipmaps.
constexpr TextureOptions cPreviewOptions{.filter = TextureFilter::Mipmapped};

}  // namespace

Task<TexturePtr> PreviewSources::LoadBuiltIn(std::shared_ptr<Orvane::IAssetsManager> assets, std::string key,
                                             CancellationToken token) {
    // Asking the catalogue first turns an unlisted key into a plain null and starts no load.
    if (!assets->ContainsKey(key)) co_return nullptr;
    co_return co_await assets->LoadAssetAsync<Texture>(key, token);
}

Task<std::optional<TexturePtr>> PreviewSources::Download(
    std::shared_ptr<Orvane::IDownloaderFeature> downloader, std::shared_ptr<Orvane::IGetRequest> request,
    CancellationToken token) {
    Orvane::FileData bytes = co_await WithCancellation(downloader->GetObject(request), token);
    if (!bytes) co_return std::nullopt;

    TexturePtr texture =
        co_await DecodeTextureAsync(std::move(*bytes), cPreviewOptions, PixelFormat::Rgb, token);
    if (!texture) {
        cLog.Warn("Deleting a preview that is not an image: {0}", request->FullCachePath());
        // With an error code, a failed delete does not throw, and the caller still gets its null
        // texture.
        std::error_code ignored;
        std::filesystem::remove(request->FullCachePath(), ignored);
    }
    co_return texture;
}

}  // namespace Tindra
