/*
 * Decodes the image bytes in the background and, once the coroutine resumes, moves the bitmap into
 * a new texture; bytes that do not decode give a null texture.
 */
#include "engine/render/texture_loading.h"

#include "engine/render/image_codec.h"
#include "engine/tasks/background.h"

namespace Engine {

Task<TexturePtr> DecodeTextureAsync(std::string bytes, TextureOptions options,
                                    std::optional<PixelFormat> format, CancellationToken token) {
    std::optional<Bitmap> bitmap = co_await RunInBackground(
        [bytes = std::move(bytes), format] { return DecodeImage(bytes, format); }, token);
    co_return bitmap ? MakeTexture(std::move(*bitmap), options) : nullptr;
}

}  // namespace Engine
