// Bursts of small things that fly, spin and fade: confetti and sparkles.
#pragma once

#include <random>
#include <vector>

#include "engine/render/sprite.h"

namespace Engine {

class DrawList;

// Each particle draws its own value from between the two.
struct Spread {
    float min = 0;
    float max = 0;
};

// Lengths are in the units of the emitter's object, times in seconds, angles in degrees.
struct ParticleSettings {
    int count = 24;
    Spread lifetime{0.6f, 1};
    Spread speed{120, 260};
    // 90 is up.
    Spread direction{0, 360};
    Spread size{6, 10};
    Spread spin{-360, 360};
    // They start anywhere in a box of this size around the emitter.
    Vec2 area{0};
    Vec2 gravity{0};
    // How quickly the air slows them.
    float drag = 1.5f;
    // The size at the end of a life, as a share of that at its start.
    float endScale = 1;
    std::vector<Color> colors{Color::White()};
    // Without a sprite they are rectangles: with a roundness of 1, discs.
    Sprite sprite;
    float roundness = 1;
    // Turning over like scraps of paper.
    bool flutters = false;
};

class Particles final {
public:
    explicit Particles(ParticleSettings settings);

    // Adds a burst to whatever still flies.
    void Play();
    void Stop() { _particles.clear(); }
    bool IsPlaying() const { return !_particles.empty(); }

    void Advance(float seconds);
    void Draw(DrawList& list, const Affine& transform, const Color& tint = Color::White()) const;

private:
    struct Particle {
        Vec2 position{0};
        Vec2 velocity{0};
        float degrees = 0;
        float spin = 0;
        float size = 0;
        float age = 0;
        float lifetime = 0;
        Color color;
    };

    float Pick(Spread spread);

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    std::minstd_rand _random;
};

}  // namespace Engine
