#include "engine/render/bitmap.h"

#include <gtest/gtest.h>

#include "engine/render/image_codec.h"
#include "engine/render/texture_loading.h"
#include "support/frames.h"

namespace Engine {
namespace {

constexpr Color cRed{1, 0, 0};
constexpr Color cBlue{0, 0, 1};

// Red below, blue above; an odd width catches padded rows.
Bitmap Flag(PixelFormat format) {
    Bitmap flag({33, 32}, format, cBlue);
    flag.Fill({{0, 0}, {33, 16}}, cRed.WithAlpha(0.6f));
    return flag;
}

TEST(Bitmap, BlitsOnlyWhatBothBitmapsHold) {
    const Bitmap source({4, 4}, PixelFormat::Rgb, cRed);
    Bitmap target({3, 3}, PixelFormat::Rgba);
    target.Blit(source, {{-1, 2}, {9, 9}}, {0, -1});
    target.Blit(source, source.Area(), {50, 50});

    Bitmap expected({3, 3}, PixelFormat::Rgba);
    expected.Fill({{1, 0}, {2, 1}}, cRed);
    EXPECT_EQ(target, expected);
}

TEST(ImageCodec, RoundTripsEveryFormat) {
    for (const PixelFormat format : {PixelFormat::Alpha, PixelFormat::Rgb, PixelFormat::Rgba}) {
        EXPECT_EQ(DecodeImage(EncodePng(Flag(format)), format), Flag(format));
    }
    EXPECT_EQ(DecodeImage(EncodePng(Flag(PixelFormat::Rgba)), PixelFormat::Alpha), Flag(PixelFormat::Alpha));

    const auto photo = DecodeImage(EncodeJpeg(Flag(PixelFormat::Rgba)));
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->Format(), PixelFormat::Rgb);
    EXPECT_GT(photo->Pixel({5, 2}).r, 240);
    EXPECT_GT(photo->Pixel({5, 30}).b, 240);
}

TEST(ImageCodec, RefusesBrokenAndHugeFiles) {
    const Bitmap tooWide({cMaxImageSide + 1, 1}, PixelFormat::Alpha);
    EXPECT_FALSE(DecodeImage(EncodePng(tooWide)));
    EXPECT_FALSE(DecodeImage(EncodeJpeg(tooWide)));
    for (const std::string& file : {EncodePng(Flag(PixelFormat::Rgb)), EncodeJpeg(Flag(PixelFormat::Rgb))}) {
        constexpr std::size_t cTrailer = 24;
        for (std::size_t length = 0; length + cTrailer < file.size(); ++length) {
            EXPECT_FALSE(DecodeImage(file.substr(0, length))) << length;
        }
    }
}

TEST(ImageCodec, DecodesTexturesOffTheLoop) {
    const Runtime runtime;
    const Bitmap flag = Flag(PixelFormat::Rgba);
    EXPECT_EQ(Testing::Await(DecodeTextureAsync(EncodePng(flag)))->ReadPixels(), flag);
    EXPECT_EQ(Testing::Await(DecodeTextureAsync("no image")), nullptr);
}

}  // namespace
}  // namespace Engine
