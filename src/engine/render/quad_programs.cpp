/*
 * Builds and selects the GL program for a batch of quads and points it at their data. Use gets the
 * program from ProgramFor, which keys it by features, paint code and line-art mode and assembles
 * its fragment shader on first need: defines, a common start, one definition of Paint, and a
 * common ending that clips and blends. PlaceLineArt writes to the program that Use last selected,
 * so it has to come after it.
 */
#include "engine/render/quad_programs.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace Engine {
namespace {

// The corners need no buffer: vertices 0 to 3 become (-1,-1), (1,-1), (-1,1) and (1,1) from the
// bits of gl_VertexID. Texture coordinates and gradient are derived from vPoint after the clamp to
// the clip, so they follow a shifted corner. Multiplying the shift by the axes inverts them only
// where they are 1 or -1, so a quad's size belongs in aPlace.zw, not in its axes.
constexpr std::string_view cVertexShader = R"(
layout(location = 0) in vec4 aAxes;
layout(location = 1) in vec4 aPlace;
layout(location = 2) in vec4 aUv;
layout(location = 3) in vec4 aClip;
layout(location = 4) in vec4 aRoundedClip;
layout(location = 5) in vec4 aGradientOutsetRadius;
layout(location = 6) in vec4 aValues0;
layout(location = 7) in vec4 aValues1;
layout(location = 8) in vec4 aValues2;
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec4 aGradientColor;
layout(location = 11) in vec4 aBorderColor;
layout(location = 12) in vec4 aSourceEdge;
uniform vec2 uTargetSize;
out vec2 vPoint, vUv;
out vec4 vColor;
flat out vec2 vHalfSize;
flat out vec3 vSourceEdgeRadius;
flat out vec4 vUvRect, vClip, vRoundedClip, vValues0, vValues1, vValues2, vBorderColor;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    vHalfSize = aPlace.zw;
    vPoint = corner * (vHalfSize + aGradientOutsetRadius.z);
    vec2 pixel = aPlace.xy + aAxes.xy * vPoint.x + aAxes.zw * vPoint.y;
    if (aAxes.yz == vec2(0.0)) {
        // What the clip hides need not be shaded.
        vec2 kept = clamp(pixel, aClip.xy - 1.0, aClip.zw + 1.0);
        vPoint += (kept - pixel) * aAxes.xw;
        pixel = kept;
    }
    vUv = mix(aUv.xy, aUv.zw, vPoint / vHalfSize * 0.5 + 0.5);
    vColor = mix(aColor, aGradientColor, dot(vPoint, aGradientOutsetRadius.xy) + 0.5);
    vSourceEdgeRadius = vec3(aSourceEdge.xy, aGradientOutsetRadius.w);
    vUvRect = aUv;
    vClip = aClip;
    vRoundedClip = aRoundedClip;
    vValues0 = aValues0;
    vValues1 = aValues1;
    vValues2 = aValues2;
    vBorderColor = aBorderColor;
    gl_Position = vec4(pixel / uTargetSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A fragment shader is its features, this, a definition of Paint, and the ending.
constexpr std::string_view cFragmentStart = R"(
uniform vec2 uTargetSize;
uniform sampler2D uImage, uSecond;
in vec2 vPoint, vUv;
in vec4 vColor;
flat in vec2 vHalfSize;
flat in vec3 vSourceEdgeRadius;
flat in vec4 vUvRect, vClip, vRoundedClip, vValues0, vValues1, vValues2, vBorderColor;
out vec4 oColor;

float Saturate(float value) { return clamp(value, 0.0, 1.0); }

float RoundedBoxDistance(vec2 point, vec2 halfSize, float radius) {
    vec2 beyond = abs(point) - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

#if LINE_ART > 0
uniform sampler2D uLineArt;
uniform vec4 uLinePlace, uLineColor;

float LineCoverage() { return textureLod(uLineArt, (gl_FragCoord.xy - uLinePlace.xy) * uLinePlace.zw, 0.0).r; }
#endif
)";

// The distance to the nearest clip edge plus 0.5 makes a ramp one pixel wide: with a clip starting
// at x = 10.25, the pixel centred on 10.5 lies 0.25 inside and keeps 0.75 of its colour. The
// LINE_ART numbers are the values of the LineArt enumerators, so reordering those breaks the tests
// here.
constexpr std::string_view cFragmentEnding = R"(
void main() {
    float inside = 1.0;
    if (HAS_CLIP) {
        vec2 margin = min(gl_FragCoord.xy - vClip.xy, vClip.zw - gl_FragCoord.xy);
        inside = min(margin.x, margin.y);
    }
    if (HAS_ROUNDED_CLIP && vSourceEdgeRadius.z > 0.0) {
        vec2 halfSize = (vRoundedClip.zw - vRoundedClip.xy) * 0.5;
        vec2 point = gl_FragCoord.xy - vRoundedClip.xy - halfSize;
        inside = min(inside, -RoundedBoxDistance(point, halfSize, vSourceEdgeRadius.z));
    }
    vec4 color = Paint() * Saturate(inside + 0.5);
#if LINE_ART > 1
    vec4 line = uLineColor * LineCoverage();
#endif
#if LINE_ART == 2
    color = line + color * (1.0 - line.a);
#elif LINE_ART == 3
    // Premultiplied, the target holds line + (1 - line.a) * below: adding this over it leaves
    // line + (1 - line.a) * (color + (1 - color.a) * below).
    color = color * (1.0 - line.a) + line * color.a;
#endif
    oColor = color;
}
)";

// Flat values choose each quad's path, so different kinds of quad can share a program. With a blur
// of 4, the edge runs from full cover 4 pixels inside to none 4 pixels outside; without blur the
// ramp is one pixel wide. An inverted edge needs HAS_TRIM, because the return before it comes
// first. The fill adds two half-planes and subtracts vValues2.y: at 0 either one is enough, at 1
// both are needed.
constexpr std::string_view cStandardPaint = R"(
const float cImage = 1.0, cGlyph = 2.0, cDistanceField = 3.0;
const float cHard = 0.0, cInverted = 2.0;

vec4 Paint() {
    float source = vSourceEdgeRadius.x, edge = vSourceEdgeRadius.y;
    vec4 color = vColor;
    if (HAS_IMAGE) {
        // The bias keeps a shrunken picture from going soft.
        vec4 texel = texture(uImage, vUv, -0.5);
        if (source == cImage) color *= texel;
    }
    if (HAS_GLYPHS) {
        float glyph = textureLod(uSecond, vUv, 0.0).a;
        float texels = (vUvRect.z - vUvRect.x) * float(textureSize(uSecond, 0).x);
        float reach = 4.0 * float(SPREAD) * vHalfSize.x / texels;
        if (source == cGlyph) color *= glyph;
        if (source == cDistanceField) color *= Saturate((glyph - 0.5) * max(reach, 1.0) + 0.5);
    }
    if (!HAS_SOFT_EDGE || edge == cHard) return color;

    vec2 radii = vPoint.y > 0.0 ? vValues0.xy : vValues0.wz;
    float outside = RoundedBoxDistance(vPoint, vHalfSize, vPoint.x < 0.0 ? radii.x : radii.y);
    float border = vValues2.z, blur = vValues2.w;
    float cover = Saturate(0.5 - outside / max(2.0 * blur, 1.0));
    if (blur > 0.0) cover = smoothstep(0.0, 1.0, cover);
    if (!HAS_TRIM) return color * cover;
    if (edge == cInverted) return color * (1.0 - cover);

    color *= cover;
    if (border > 0.0) {
        float borderCover = max(cover - Saturate(0.5 - outside - border), 0.0);
        vec4 borderColor = vBorderColor * borderCover;
        color = borderColor + color * (1.0 - borderColor.a / max(cover, 0.001));
    }
    float filled = Saturate(dot(vPoint, vValues1.xy) + vValues2.x) + Saturate(dot(vPoint, vValues1.zw) + 0.5);
    return color * Saturate(filled - vValues2.y);
}
)";

// The coverage is kept averaged down to one texel a pixel, at most a fraction of a pixel off the grid.
constexpr std::string_view cMeshPaint = R"(
vec4 Paint() { return vColor * LineCoverage(); }
)";

// The flags print as true or false, which suits the plain if statements in the shaders; the
// line-art mode is cast to a number because #if compares it.
std::string Defines(QuadFeatures features, LineArt lineArt) {
    using namespace QuadFeature;
    const auto has = [features](QuadFeatures feature) { return (features & feature) != 0; };
    return fmt::format(
        "#define HAS_IMAGE {}\n#define HAS_GLYPHS {}\n#define HAS_SOFT_EDGE {}\n#define HAS_TRIM {}\n"
        "#define HAS_ROUNDED_CLIP {}\n#define HAS_CLIP {}\n#define SPREAD {}\n#define LINE_ART {}\n",
        has(cImage), has(cGlyphs), has(cSoftEdge), has(cTrim), has(cRoundedClip), has(cClipped),
        cDistanceFieldSpread, static_cast<int>(lineArt));
}

// A program takes long to compile, so the small batches all share one.
QuadFeatures FeaturesFor(const DrawBatch& batch) {
    return !batch.mesh && !batch.shader && batch.area < cSmallArea ? QuadFeature::cAll : batch.features;
}

// Packs the properties one after another into vValues0 to vValues2, without alignment: a float
// followed by a vec4 takes vValues0[0], then vValues0[1] to [3] and vValues1[0]. The quads must
// carry their values in the same order, and there is room for 12 components.
std::string MaterialPaint(const Shader& shader) {
    std::string source;
    int offset = 0;
    for (const auto& [name, components] : shader.properties) {
        std::vector<std::string> parts;
        for (int i = 0; i < components; ++i, ++offset) {
            parts.push_back(fmt::format("vValues{}[{}]", offset / 4, offset % 4));
        }
        // GLSL has no vec1.
        const std::string type = components == 1 ? "float" : fmt::format("vec{}", components);
        source += fmt::format("#define {} {}({})\n", name, type, fmt::join(parts, ", "));
    }
    if (!shader.textureName.empty()) source += fmt::format("#define {} uSecond\n", shader.textureName);
    source += "vec4 SampleSprite(vec2 uv) { return texture(uImage, mix(vUvRect.xy, vUvRect.zw, uv)); }\n";
    // The defines come before the material's source so that it can use the property names. That
    // source must define Shade, which receives a position from 0 to 1 across the quad.
    return source + shader.source +
           "\nvec4 Paint() { return Shade(vPoint / vHalfSize * 0.5 + 0.5) * vColor; }\n";
}

// A mesh takes precedence over a material. Its paint calls LineCoverage, which exists only when
// the line-art mode is not None.
std::string PaintOf(const DrawBatch& batch) {
    if (batch.mesh) return std::string(cMeshPaint);
    if (batch.shader) return MaterialPaint(*batch.shader);
    return std::string(cStandardPaint);
}

// A quad is a row of four-float attributes, then of four-byte ones.
void PointAttributesAt(std::size_t firstQuad) {
    GLuint location = 0;
    // Location and offset advance together, so the fields of Quad must keep the order of the
    // vertex shader's locations.
    for (std::size_t offset = 0; offset < sizeof(Quad); ++location) {
        const bool isFloat = offset < offsetof(Quad, color);
        const bool isColor = !isFloat && offset < offsetof(Quad, source);
        glEnableVertexAttribArray(location);
        // One step per instance: all four corners of a quad read the same values.
        glVertexAttribDivisor(location, 1);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes a buffer offset as a pointer
        const auto* start = reinterpret_cast<const void*>(firstQuad * sizeof(Quad) + offset);
        // Colour bytes are normalised, so 255 arrives as 1.0. The bytes from source onwards are
        // not: a 2 arrives as 2.0, which the shader compares with its constants.
        glVertexAttribPointer(location, 4, isFloat ? GL_FLOAT : GL_UNSIGNED_BYTE, isColor, sizeof(Quad),
                              start);
        offset += isFloat ? sizeof(Vec4) : sizeof(Color32);
    }
}

}  // namespace

void QuadPrograms::Use(const DrawBatch& batch, Vec2i targetSize, LineArt lineArt, std::size_t firstQuad) {
    const GLuint program = ProgramFor(batch, lineArt).Name();
    _inUse = program;
    glUseProgram(program);
    // Uniforms go to the current program, so they follow glUseProgram. A name the program does not
    // use has location -1, which GL ignores; uLineArt relies on that when the mode is None.
    glUniform2f(glGetUniformLocation(program, "uTargetSize"), Vec2(targetSize).x, Vec2(targetSize).y);
    glUniform1i(glGetUniformLocation(program, "uImage"), cImageUnit);
    glUniform1i(glGetUniformLocation(program, "uSecond"), cSecondUnit);
    glUniform1i(glGetUniformLocation(program, "uLineArt"), cLineArtUnit);
    PointAttributesAt(firstQuad);
}

void QuadPrograms::PlaceLineArt(const MeshCoverage::Lookup& lookup, const Vec4& color) const {
    glUniform4f(glGetUniformLocation(_inUse, "uLinePlace"), lookup.phase.x, lookup.phase.y, lookup.scale.x,
                lookup.scale.y);
    glUniform4fv(glGetUniformLocation(_inUse, "uLineColor"), 1, &color.x);
}

const GlObject& QuadPrograms::ProgramFor(const DrawBatch& batch, LineArt lineArt) {
    const std::string paint = PaintOf(batch);
    const QuadFeatures features = FeaturesFor(batch);
    // A new key inserts an empty object, whose name of 0 marks it as still to be made. References
    // into a std::map survive later insertions, so the returned one stays good.
    GlObject& program = _programs[{features, paint, lineArt}];
    if (program.Name() == 0) {
        program = _cache.Program(cVertexShader, fmt::format("{}{}{}{}", Defines(features, lineArt),
                                                            cFragmentStart, paint, cFragmentEnding));
    }
    return program;
}

}  // namespace Engine
