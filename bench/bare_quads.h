// The floor under a frame: its layers as plain tinted rectangles, with no corners, shadows, line art or
// materials.
#pragma once

#include <map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture_store.h"

namespace Bench {

// Draws into the window of the current context.
class BareQuads final {
public:
    BareQuads();

    // All that can be done beforehand: clipping, batching and uploading the textures.
    void Prepare(const Engine::DrawList& list);
    // Returns when the pixels are there.
    void Draw();

private:
    struct Vertex {
        Engine::Vec2 position;
        Engine::Vec2 uv;
        Engine::Color32 color;
    };

    struct Run {
        Engine::TexturePtr texture;
        int vertices = 0;
    };

    void Add(const Engine::Quad& quad, const Engine::TexturePtr& texture, Engine::Vec2 targetSize);
    Engine::TexturePtr CopyOf(const Engine::TexturePtr& texture);

    Engine::TextureStore _store;
    std::map<Engine::TexturePtr, Engine::TexturePtr> _copies;
    Engine::GlObject _plain;
    Engine::GlObject _textured;
    Engine::GlObject _array = Engine::GlObject::MakeVertexArray();
    Engine::GlObject _buffer = Engine::GlObject::MakeBuffer();
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
};

}  // namespace Bench
