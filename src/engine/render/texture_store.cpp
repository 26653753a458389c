/*
 * Keeps a GL texture for each Texture object, keyed by its address, and brings it up to date on
 * use. Bind and BeginWriting both go through Update, which creates storage for a new texture,
 * sends pending pixels and blocks, and leaves it bound to the active unit, where Upload and
 * UploadLevel write. Rgba pixels are premultiplied on the way up and divided back in Read. For
 * mipmapped textures, hasMipmaps tells whether the smaller levels match level 0, so that Bind
 * generates them only when needed.
 */
#include "engine/render/texture_store.h"

#include <bit>

#include <GLES3/gl3.h>

namespace Engine {
namespace {

struct GlFormat {
    GLenum storage;
    GLenum channels;
};

GlFormat GlFormatOf(PixelFormat format) {
    if (format == PixelFormat::Alpha) return {GL_R8, GL_RED};
    return format == PixelFormat::Rgb ? GlFormat{GL_RGB8, GL_RGB} : GlFormat{GL_RGBA8, GL_RGBA};
}

void Allocate(const Texture& texture) {
    const auto& [filter, repeats, editable] = texture.Options();
    // This storage cannot be resized later, so a zero side is raised to 1 and all levels are
    // reserved at once: 300 by 200 gives bit_width(300) = 9, down to 1 by 1.
    const Vec2i size = glm::max(texture.Size(), 1);
    const bool isMipmapped = filter == TextureFilter::Mipmapped;
    const auto levels = isMipmapped ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels), GlFormatOf(texture.Format()).storage, size.x,
                   size.y);

    const GLint magnified = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnified);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isMipmapped ? GL_LINEAR_MIPMAP_LINEAR : magnified);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (texture.Format() != PixelFormat::Alpha) return;
    // The one channel in all four is white, premultiplied.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

// The card holds premultiplied alpha: filtering straight alpha would darken every edge.
void Premultiply(std::span<std::uint8_t> rgba) {
    for (std::size_t pixel = 0; pixel < rgba.size(); pixel += 4) {
        const int alpha = rgba[pixel + 3];
        if (alpha == 255) continue;
        // Adding 127 rounds to nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
        // division would give 100.
        for (std::uint8_t& channel : rgba.subspan(pixel, 3)) channel = (channel * alpha + 127) / 255;
    }
}

void Unpremultiply(std::span<std::uint8_t> rgba) {
    for (std::size_t pixel = 0; pixel < rgba.size(); pixel += 4) {
        const int alpha = rgba[pixel + 3];
        // Alpha 0 would divide by zero, and its colour is lost anyway.
        if (alpha == 0 || alpha == 255) continue;
        for (std::uint8_t& channel : rgba.subspan(pixel, 3)) {
            // 101 at alpha 128 gives 25819 / 128 = 201. A channel above its alpha, say 130 at 128,
            // would come to 259 and wrap in a byte without the limit.
            channel = std::min((channel * 255 + alpha / 2) / alpha, 255);
        }
    }
}

}  // namespace

TextureStore::TextureStore()
    : _framebuffer(GlObject::MakeFramebuffer()),
      _white(MakeTexture(Bitmap({1, 1}, PixelFormat::Alpha, Color::White()))) {
    // GL expects rows to start at multiples of four bytes by default, which would skew Alpha and
    // Rgb rows of other lengths, such as 9 bytes for three Rgb pixels.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void TextureStore::Bind(int unit, const TexturePtr& texture) {
    const TexturePtr& shown = texture ? texture : _white;
    // The unit must be chosen before Update, which binds to whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    Entry& entry = Update(shown);
    if (shown->Options().filter == TextureFilter::Mipmapped && !std::exchange(entry.hasMipmaps, true)) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

unsigned TextureStore::BeginWriting(const TexturePtr& texture) {
    // Pending pixels go up first, so that drawing lands on top of them. The unbinding after it
    // keeps the texture from being sampled on this unit while it is drawn into, which GL leaves
    // undefined.
    Entry& entry = Update(texture);
    glBindTexture(GL_TEXTURE_2D, 0);
    AttachToFramebuffer(entry);
    entry.hasMipmaps = false;
    texture->_pixels = {};
    ++texture->_version;
    return entry.object.Name();
}

Bitmap TextureStore::Read(const Texture& texture) {
    const Vec2i size = texture.Size();
    const auto found = _entries.find(&texture);
    if (found == _entries.end() || found->second.owner.expired()) return {size, texture.Format()};

    AttachToFramebuffer(found->second);
    Bitmap rgba(size, PixelFormat::Rgba);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.Bytes().data());
    const auto bytes = rgba.Bytes();
    if (texture.Format() == PixelFormat::Rgba) {
        Unpremultiply(bytes);
        return rgba;
    }
    if (texture.Format() == PixelFormat::Alpha) {
        // An Alpha texture is stored as red alone, and the swizzle does not apply to framebuffer
        // reads, so alpha comes back as 255 until red is copied over it.
        for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4) bytes[pixel + 3] = bytes[pixel];
    }
    return rgba.Converted(texture.Format());
}

void TextureStore::ReleaseUnused() {
    std::erase_if(_entries, [](const auto& item) { return item.second.owner.expired(); });
}

TextureStore::Entry& TextureStore::Update(const TexturePtr& texture) {
    Entry& entry = _entries[texture.get()];
    // An expired owner may also be an earlier texture at the same address.
    const bool isNew = entry.owner.expired();
    if (isNew) entry = {.owner = texture, .object = GlObject::MakeTexture()};
    glBindTexture(GL_TEXTURE_2D, entry.object.Name());
    // One that is only drawn into gets its mipmaps from the card, when it is first sampled.
    const bool hasPixels = !texture->_pixels.IsEmpty();
    if (isNew) {
        Allocate(*texture);
        // New storage has undefined contents, so even a texture without pixels sends a transparent
        // picture. As hasPixels was taken before this, no mipmaps are made for it here.
        if (!hasPixels) texture->_pixels = Bitmap(texture->Size(), texture->Format());
        // What was written before the first upload goes up with the rest.
        for (const auto& [position, block] : std::exchange(texture->_written, {}))
            texture->_pixels.Blit(block, block.Area(), position);
        texture->_changed = texture->_pixels.Area();
    }
    if (!texture->_changed.IsEmpty()) {
        const PixelRect changed = std::exchange(texture->_changed, {});
        // Only a full upload can build the smaller levels from the pixels in hand. After a partial
        // one they are stale, and the flag makes Bind regenerate them.
        entry.hasMipmaps = hasPixels && changed == texture->_pixels.Area() &&
                           texture->Options().filter == TextureFilter::Mipmapped;
        Upload(texture->_pixels, changed, changed.position, entry.hasMipmaps);
        if (!texture->Options().editable) texture->_pixels = {};
    }
    for (const auto& [position, block] : std::exchange(texture->_written, {})) {
        Upload(block, block.Area(), position, false);
        entry.hasMipmaps = false;
    }
    return entry;
}

void TextureStore::Upload(const Bitmap& pixels, const PixelRect& area, Vec2i destination, bool withMipmaps) {
    // A whole picture is too large to copy without need.
    const bool isRgba = pixels.Format() == PixelFormat::Rgba;
    // Rgba is copied because Premultiply works in place and must not alter the source; a part is
    // cropped so that its rows lie together. A whole Alpha or Rgb picture is sent directly.
    Bitmap copy = isRgba || area != pixels.Area() ? pixels.Cropped(area) : Bitmap();
    if (isRgba) Premultiply(copy.Bytes());
    const Bitmap& block = copy.IsEmpty() ? pixels : copy;
    UploadLevel(0, destination, block);
    if (!withMipmaps) return;
    // Made here, from the pixels in hand: a driver that draws on the processor would first compile programs
    // to make them, and then draw every level.
    const Bitmap* larger = &block;
    Bitmap level;
    for (int index = 1; larger->Size() != Vec2i(1); ++index, larger = &level) {
        level = larger->Halved();
        UploadLevel(index, {0, 0}, level);
    }
}

void TextureStore::UploadLevel(int level, Vec2i position, const Bitmap& block) {
    glTexSubImage2D(GL_TEXTURE_2D, level, position.x, position.y, block.Width(), block.Height(),
                    GlFormatOf(block.Format()).channels, GL_UNSIGNED_BYTE, block.Bytes().data());
    _uploadedBytes += block.Bytes().size();
}

void TextureStore::AttachToFramebuffer(const Entry& entry) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.object.Name(), 0);
}

}  // namespace Engine
