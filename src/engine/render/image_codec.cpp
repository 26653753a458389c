/*
 * Turns PNG and JPEG bytes into bitmaps and back, through libpng's simplified interface and
 * libjpeg. DecodeImage picks the decoder by the first bytes, and converts afterwards only if the
 * decoder gave another format than the one asked for. Bitmaps hold their bottom row first while
 * both file formats start at the top, so PNG passes a negative stride and JPEG walks the rows from
 * the last to the first. JPEG failures jump back into ReadJpeg or WriteJpeg, whose callers own the
 * codec and the results.
 */
#include "engine/render/image_codec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>
#include <png.h>
// Needs what jpeglib.h defines.
#include <jerror.h>

namespace Engine {
namespace {

constexpr std::string_view cPngSignature = "\x89PNG";
constexpr std::string_view cJpegSignature = "\xFF\xD8";

// In what follows an alpha bitmap stands for a grey image.

bool IsBearable(unsigned width, unsigned height) {
    // The limit itself is allowed: 8192 by 8192 passes, 8193 by 1 does not.
    return width <= cMaxImageSide && height <= cMaxImageSide;
}

png_uint_32 PngFormatOf(PixelFormat format) {
    if (format == PixelFormat::Alpha) return PNG_FORMAT_GRAY;
    return format == PixelFormat::Rgb ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
}

// Negative, which tells libpng that the bottom row comes first.
png_int_32 PngStrideOf(const Bitmap& bitmap) {
    // libpng counts a stride in components, which are single bytes in these formats: 100 pixels of
    // RGB give -300.
    return -bitmap.Width() * bitmap.BytesPerPixel();
}

std::optional<Bitmap> DecodePng(std::string_view bytes, PixelFormat formatIfOpaque) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Reading allocates inside `image`, and the early returns below skip the call that would
    // finish it.
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
    if (!IsBearable(image.width, image.height)) return {};

    // Must be read before `image.format` is overwritten: until then it describes the file,
    // afterwards the output wanted.
    const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    Bitmap bitmap(Vec2i(image.width, image.height), hasAlpha ? PixelFormat::Rgba : formatIfOpaque);
    image.format = PngFormatOf(bitmap.Format());
    // Without this flag libpng takes 16-bit samples for linear light, and their colours would come
    // out different.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (!png_image_finish_read(&image, nullptr, bitmap.Bytes().data(), PngStrideOf(bitmap), nullptr))
        return {};
    return bitmap;
}

// libjpeg can only report a failure by not returning. The functions that call setjmp own nothing.
struct JpegErrors : jpeg_error_mgr {
    JpegErrors() {
        // Fills in all the handlers, so the two replacements must come after it. The default
        // error_exit would end the process.
        jpeg_std_error(this);
        error_exit = [](j_common_ptr codec) {
            std::longjmp(static_cast<JpegErrors*>(codec->err)->escape, 1);
        };
        emit_message = [](j_common_ptr codec, int) {
            // To libjpeg a file that ends early is worth only a warning, and the rest of it is grey.
            if (codec->err->msg_code == JWRN_JPEG_EOF) codec->err->error_exit(codec);
        };
    }

    // Valid only while the function that called setjmp is still running.
    std::jmp_buf escape{};
};

J_COLOR_SPACE JpegSpaceOf(PixelFormat format) {
    if (format == PixelFormat::Alpha) return JCS_GRAYSCALE;
    return format == PixelFormat::Rgb ? JCS_RGB : JCS_EXT_RGBA;
}

bool ReadJpeg(jpeg_decompress_struct& decoder, JpegErrors& errors, std::string_view bytes, PixelFormat format,
              Bitmap& bitmap) {
    decoder.err = &errors;
    // Returns 0 at first, and 1 when a libjpeg call below fails and jumps back here.
    if (setjmp(errors.escape) != 0) return false;
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&decoder, TRUE);
    if (!IsBearable(decoder.image_width, decoder.image_height)) return false;
    // Reading the header chooses a default colour space, and starting fixes it, so the choice
    // belongs between the two.
    decoder.out_color_space = JpegSpaceOf(format);
    jpeg_start_decompress(&decoder);
    bitmap = Bitmap(Vec2i(decoder.output_width, decoder.output_height), format);
    for (int y = bitmap.Height() - 1; y >= 0; --y) {
        JSAMPROW row = bitmap.Row(y).data();
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    return true;
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes, PixelFormat format) {
    JpegErrors errors;
    jpeg_decompress_struct decoder{};
    Bitmap bitmap;
    const bool succeeded = ReadJpeg(decoder, errors, bytes, format, bitmap);
    // Needed on both outcomes. The decoder started zeroed, so this also works if its creation
    // failed.
    jpeg_destroy_decompress(&decoder);
    if (!succeeded) return {};
    return bitmap;
}

struct JpegOutput {
    // Null makes libjpeg allocate the buffer itself, with malloc, hence the std::free in
    // EncodeJpeg.
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
};

bool WriteJpeg(jpeg_compress_struct& encoder, JpegErrors& errors, const Bitmap& bitmap, int quality,
               JpegOutput& output) {
    encoder.err = &errors;
    if (setjmp(errors.escape) != 0) return false;
    jpeg_create_compress(&encoder);
    jpeg_mem_dest(&encoder, &output.bytes, &output.size);
    encoder.image_width = bitmap.Width();
    encoder.image_height = bitmap.Height();
    encoder.input_components = bitmap.BytesPerPixel();
    encoder.in_color_space = JpegSpaceOf(bitmap.Format());
    // Derives the file's colour space from in_color_space, so that comes before; it also resets
    // the quality, so that comes after.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, quality, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    for (int y = bitmap.Height() - 1; y >= 0; --y) {
        auto* row = const_cast<JSAMPROW>(bitmap.Row(y).data());
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    // Writes out what is still buffered and sets the final pointer and size in `output`.
    jpeg_finish_compress(&encoder);
    return true;
}

}  // namespace

std::optional<Bitmap> DecodeImage(std::string_view bytes, std::optional<PixelFormat> format) {
    const PixelFormat formatIfOpaque = format.value_or(PixelFormat::Rgb);
    std::optional<Bitmap> bitmap;
    if (bytes.starts_with(cPngSignature)) bitmap = DecodePng(bytes, formatIfOpaque);
    if (bytes.starts_with(cJpegSignature)) bitmap = DecodeJpeg(bytes, formatIfOpaque);
    // A transparent PNG, say, decodes as RGBA even if RGB was asked for, and is converted here.
    if (bitmap && format && bitmap->Format() != *format) return bitmap->Converted(*format);
    return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = bitmap.Width();
    image.height = bitmap.Height();
    image.format = PngFormatOf(bitmap.Format());
    // The game encodes between two frames, where time counts for more than bytes.
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the file, which the write replaces with the size used; the rest is cut
    // off below.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string buffer(size, '\0');
    const bool succeeded = png_image_write_to_memory(&image, buffer.data(), &size, 0, bitmap.Bytes().data(),
                                                     PngStrideOf(bitmap), nullptr) != 0;
    return succeeded ? buffer.substr(0, size) : std::string();
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
    if (bitmap.IsEmpty()) return {};
    JpegErrors errors;
    jpeg_compress_struct encoder{};
    JpegOutput output;
    std::string bytes;
    if (WriteJpeg(encoder, errors, bitmap, quality, output)) {
        bytes.assign(reinterpret_cast<const char*>(output.bytes), output.size);
    }
    jpeg_destroy_compress(&encoder);
    std::free(output.bytes);
    return bytes;
}

}  // namespace Engine
