#include "frame/storage/compression_utils.h"

#include <array>
#include <memory>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

#include "frame/storage/base64.h"
#include "frame/storage/text_encoding.h"

namespace Orvane::CompressionUtils {
namespace {

constexpr int cGzipWindowBits = MAX_WBITS + 16;
constexpr int cDefaultMemoryLevel = 8;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(std::string_view input) {
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()),
            .avail_in = static_cast<uInt>(input.size())};
}

// Runs the stream to the end of one gzip member.
void Drain(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string& output) {
    std::array<char, 16 * 1024> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        if (status != Z_OK && status != Z_STREAM_END) throw std::runtime_error("The data is not valid gzip");
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    }
}

}  // namespace

std::string CompressToZip(std::string_view inBuffer) {
    z_stream stream = StreamOver(inBuffer);
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, cGzipWindowBits, cDefaultMemoryLevel,
                 Z_DEFAULT_STRATEGY);
    const StreamGuard guard(&stream, deflateEnd);
    std::string output;
    Drain(stream, deflate, Z_FINISH, output);
    return output;
}

std::string DecompressFromZip(std::string_view inBuffer) {
    z_stream stream = StreamOver(inBuffer);
    inflateInit2(&stream, cGzipWindowBits);
    const StreamGuard guard(&stream, inflateEnd);
    std::string output;
    while (stream.avail_in > 0) {
        Drain(stream, inflate, Z_NO_FLUSH, output);
        inflateReset(&stream);
    }
    return output;
}

std::string ToUnicodeBase64(std::string_view data) {
    return ToBase64(CompressToZip(TextEncoding::ToUtf16(data)));
}

std::string FromUnicodeBase64(std::string_view data) {
    return TextEncoding::FromUtf16(DecompressFromZip(FromBase64(data)));
}

}  // namespace Orvane::CompressionUtils
