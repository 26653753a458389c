/*
 * Does the stamping with two compute programs, one that fills a new chunk with white and one that
 * writes a colour wherever the mask covers a pixel. Both are dispatched in whole groups of pixels,
 * so each shader itself skips the pixels beyond the requested size.
 */
#include "game/colouring/overlay/foreground_compute_shader.h"

#include "game/colouring/core/fragment_texture_cache.h"

namespace Tindra {
namespace {

using namespace Engine;

// Must match local_size_x and local_size_y in both shaders.
constexpr int cGroupSide = 8;

constexpr const char* cCreateWhiteTexture = R"(
layout(local_size_x = 8, local_size_y = 8) in;
layout(rgba8, binding = 0) writeonly uniform highp image2D Result;

void main() {
    ivec2 at = ivec2(gl_GlobalInvocationID.xy);
    if (all(lessThan(at, imageSize(Result)))) imageStore(Result, at, vec4(1.0));
}
)";

// Pixels with zero mask alpha are left as they were, so earlier stamps survive under the empty
// parts of a mask's rectangle.
constexpr const char* cCopyTexture = R"(
layout(local_size_x = 8, local_size_y = 8) in;
layout(rgba8, binding = 0) writeonly uniform highp image2D destination_texture;
uniform sampler2D source_texture;
uniform vec4 source_position, destination_position, size, target_color;

void main() {
    ivec2 at = ivec2(gl_GlobalInvocationID.xy);
    if (any(greaterThanEqual(at, ivec2(size.xy)))) return;
    if (texelFetch(source_texture, ivec2(source_position.xy) + at, 0).a > 0.0) {
        imageStore(destination_texture, ivec2(destination_position.xy) + at, target_color);
    }
}
)";

// Rounds up: 1030 pixels need 129 groups, which span 1032.
Vec2i GroupsFor(Vec2i size) {
    return (size + cGroupSide - 1) / cGroupSide;
}

}  // namespace

ForegroundComputeShader::ForegroundComputeShader(const ForegroundSettings& settings, Object& root,
                                                 FragmentTextureCache& masks)
    : ChunkedForeground(settings, root, masks),
      _createWhiteTexture(cCreateWhiteTexture),
      _copyTexture(cCopyTexture) {}

TexturePtr ForegroundComputeShader::GenerateTexture(Vec2i size) {
    auto texture = std::make_shared<Texture>(size, TextureOptions{.filter = TextureFilter::Point});
    _createWhiteTexture.Dispatch(texture, GroupsFor(size));
    return texture;
}

void ForegroundComputeShader::UpdateChunk(const TexturePtr& chunk, const Stamp& stamp) {
    const Sprite& mask = _masks.SpriteOf(stamp.fragmentIndex);
    // The mask may sit inside a larger texture, so its corner is turned from texture coordinates
    // into pixels. Rounding matters as the shader truncates: 63.9999 would become 63.
    const Vec2 maskCorner = glm::round(mask.uv.min * Vec2(mask.texture->Size()));
    // Rounded as the processor rounds it, so that both back ends give the same pixels.
    const Color color = Color32::From(stamp.color).ToColor();

    _copyTexture.SetTexture("source_texture", mask.texture);
    _copyTexture.Set("source_position", Vec4(maskCorner + Vec2(stamp.source), 0, 0));
    _copyTexture.Set("destination_position", Vec4(stamp.target.position, 0, 0));
    _copyTexture.Set("size", Vec4(stamp.target.size, 0, 0));
    _copyTexture.Set("target_color", {color.r, color.g, color.b, color.a});
    _copyTexture.Dispatch(chunk, GroupsFor(stamp.target.size));
}

}  // namespace Tindra
