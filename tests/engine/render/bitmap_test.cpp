/*
 * Checks copying between bitmaps, halving them, and coding them as PNG and JPEG. Halving is
 * measured against the graphics driver: the same noise is uploaded as a texture, its mipmap is
 * generated and each level is read back through a framebuffer, all of which needs a current
 * context. The codec tests send a small two-coloured flag through encoder and decoder, cut its
 * files short, and finally decode it to a texture in a task.
 */
#include "engine/render/bitmap.h"

#include <bit>

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/render/gl_object.h"
#include "engine/render/image_codec.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/texture_loading.h"
#include "support/frames.h"

namespace Engine {
namespace {

constexpr Color cRed{1, 0, 0};
constexpr Color cBlue{0, 0, 1};

// Red below, blue above; an odd width catches padded rows.
Bitmap Flag(PixelFormat format) {
    Bitmap flag({33, 32}, format, cBlue);
    // An alpha of 0.6 gives the formats with an alpha channel something between none and full to
    // carry.
    flag.Fill({{0, 0}, {33, 16}}, cRed.WithAlpha(0.6f));
    return flag;
}

TEST(Bitmap, BlitsOnlyWhatBothBitmapsHold) {
    const Bitmap source({4, 4}, PixelFormat::Rgb, cRed);
    Bitmap target({3, 3}, PixelFormat::Rgba);
    // Source pixel (-1, 2) lands on (0, -1), so everything moves by (1, -3). Of the area asked
    // for, the source holds x 0 to 3 and y 2 to 3, which land on x 1 to 4 and y -1 to 0. The
    // target holds x 1 to 2 of row 0: two pixels side by side.
    target.Blit(source, {{-1, 2}, {9, 9}}, {0, -1});
    // Lands wholly outside the target and must change nothing.
    target.Blit(source, source.Area(), {50, 50});

    Bitmap expected({3, 3}, PixelFormat::Rgba);
    expected.Fill({{1, 0}, {2, 1}}, cRed);
    EXPECT_EQ(target, expected);
}

// Each level of a texture's mipmap, as the card makes it from the first.
std::vector<Bitmap> CardsMipmap(const Bitmap& first) {
    const GLenum formats[][2] = {{GL_R8, GL_RED}, {GL_RGB8, GL_RGB}, {GL_RGBA8, GL_RGBA}};
    // 1, 3 or 4 bytes per pixel, halved as integers, give rows 0, 1 and 2.
    const auto [storage, channels] = formats[first.BytesPerPixel() / 2];
    // Counts the first level too: a longer side of 33 gives 6, for 33, 16, 8, 4, 2 and 1.
    const int levels = std::bit_width(static_cast<unsigned>(std::max(first.Width(), first.Height())));
    const GlObject texture = GlObject::MakeTexture();
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, levels, storage, first.Width(), first.Height());
    // Rows lie packed in a Bitmap. With the default alignment of 4, a row of 33 RGB pixels, 99
    // bytes, would be read as 100 and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, first.Width(), first.Height(), channels, GL_UNSIGNED_BYTE,
                    first.Bytes().data());
    glGenerateMipmap(GL_TEXTURE_2D);

    const GlObject framebuffer = GlObject::MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    std::vector<Bitmap> mipmap;
    for (int level = 1; level < levels; ++level) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), level);
        // Read as RGBA whatever the format, as GLES promises that combination, and rows of
        // four-byte pixels suit the default alignment. The shorter side stays at 1 once it gets
        // there: 1 x 7 is followed by 1 x 3.
        Bitmap rgba(glm::max(first.Size() >> level, 1), PixelFormat::Rgba);
        glReadPixels(0, 0, rgba.Width(), rgba.Height(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.Bytes().data());
        Bitmap read(rgba.Size(), first.Format());
        for (int pixel = 0; pixel < rgba.Width() * rgba.Height(); ++pixel) {
            for (int channel = 0; channel < read.BytesPerPixel(); ++channel)
                read.Bytes()[pixel * read.BytesPerPixel() + channel] = rgba.Bytes()[pixel * 4 + channel];
        }
        mipmap.push_back(std::move(read));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return mipmap;
}

TEST(Bitmap, HalvesAsTheCardMakesAMipmap) {
    MakeOffscreenContextCurrent();
    for (const PixelFormat format : {PixelFormat::Alpha, PixelFormat::Rgb, PixelFormat::Rgba}) {
        // Odd sizes, and those that halve unevenly, catch a filter that merely averages pairs.
        for (const Vec2i size : {Vec2i(64, 64), Vec2i(33, 32), Vec2i(1, 7), Vec2i(96, 143)}) {
            SCOPED_TRACE(testing::Message()
                         << static_cast<int>(format) << " bytes, " << size.x << " x " << size.y);
            Bitmap first(size, format);
            // A fixed seed repeats the same noise on each run; the shift by 16 passes over the
            // generator's low bits, which repeat after short periods.
            std::uint32_t noise = 12345;
            for (std::uint8_t& byte : first.Bytes())
                byte = static_cast<std::uint8_t>((noise = noise * 1103515245 + 12345) >> 16);
            const std::vector<Bitmap> cards = CardsMipmap(first);

            // The card rounds a few weights of an uneven halving the other way.
            int values = 0;
            int offByOne = 0;
            Bitmap ours = first;
            for (const Bitmap& card : cards) {
                ours = ours.Halved();
                ASSERT_EQ(ours.Size(), card.Size());
                for (std::size_t i = 0; i < card.Bytes().size(); ++i) {
                    const int difference = std::abs(ours.Bytes()[i] - card.Bytes()[i]);
                    ASSERT_LE(difference, 1) << "at byte " << i << " of a level of " << ours.Width();
                    offByOne += difference;
                    ++values;
                }
                // Goes on from the card's level, so a difference of one is not carried into the
                // next.
                ours = card;
            }
            // At most one value in 200 may be off. For 64 x 64 with one byte per pixel the levels
            // hold 1365 values, so 6 may differ but not 7.
            EXPECT_LE(offByOne * 200, values);
        }
    }
}

TEST(ImageCodec, RoundTripsEveryFormat) {
    for (const PixelFormat format : {PixelFormat::Alpha, PixelFormat::Rgb, PixelFormat::Rgba}) {
        EXPECT_EQ(DecodeImage(EncodePng(Flag(format)), format), Flag(format));
    }
    // Asked for alpha alone, the decoder keeps the opacity and drops the colours.
    EXPECT_EQ(DecodeImage(EncodePng(Flag(PixelFormat::Rgba)), PixelFormat::Alpha), Flag(PixelFormat::Alpha));

    // JPEG has no alpha and is not exact, so this looks for nearly full red and blue, well away
    // from the seam at row 16.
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
        // Each cut that loses more than 24 bytes must be refused, down to the empty file, rather
        // than give part of a picture. Shorter cuts are left out, as they may take no more than
        // the closing marks.
        for (std::size_t length = 0; length + cTrailer < file.size(); ++length) {
            EXPECT_FALSE(DecodeImage(file.substr(0, length))) << length;
        }
    }
}

TEST(ImageCodec, DecodesTexturesOffTheLoop) {
    const Runtime runtime;
    const Bitmap flag = Flag(PixelFormat::Rgba);
    EXPECT_EQ(Testing::Await(DecodeTextureAsync(EncodePng(flag)))->ReadPixels(), flag);
    // A file that can't be decoded gives a null texture, not an exception.
    EXPECT_EQ(Testing::Await(DecodeTextureAsync("no image")), nullptr);
}

}  // namespace
}  // namespace Engine
