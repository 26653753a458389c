// PNG and JPEG, both ways. Usable on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace Engine {

// A few bytes can claim any size, so larger images are refused before memory is taken for them.
constexpr int cMaxImageSide = 8192;

// Nothing when the bytes are not a whole PNG or JPEG of a bearable size. Without `format` the result is RGBA
// if the file has transparency, else RGB. Asked for as alpha, an opaque file gives its brightness.
std::optional<Bitmap> DecodeImage(std::string_view bytes, std::optional<PixelFormat> format = {});

// Both give no bytes for an empty bitmap. An alpha bitmap is written as grey; JPEG drops transparency.
std::string EncodePng(const Bitmap& bitmap);
std::string EncodeJpeg(const Bitmap& bitmap, int quality = 90);

}  // namespace Engine
