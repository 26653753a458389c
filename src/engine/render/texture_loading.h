// Makes a texture of a PNG or JPEG file's bytes, off the frame loop.
#pragma once

#include <optional>
#include <string>

#include "engine/render/texture.h"
#include "engine/tasks/task.h"

namespace Engine {

// None when the bytes do not decode. For `format` see `DecodeImage`.
Task<TexturePtr> DecodeTextureAsync(std::string bytes, TextureOptions options = {},
                                    std::optional<PixelFormat> format = {}, CancellationToken token = {});

}  // namespace Engine
