/*
 * Play adds particles with random values, Advance moves and ages them and drops the expired, and
 * Draw derives size, flutter and fade from the age without changing any state.
 */
#include "engine/render/particles.h"

#include <glm/trigonometric.hpp>

#include "engine/core/runtime.h"
#include "engine/render/draw_list.h"

namespace Engine {
namespace {

// The share of its life after which a particle begins to fade.
constexpr float cFadeStart = 0.6f;
constexpr float cFlutterRadiansPerSecond = 9;

}  // namespace

Particles::Particles(ParticleSettings settings) : _settings(std::move(settings)) {
    // Play takes an index modulo the number of colours, which must not be zero.
    if (_settings.colors.empty()) _settings.colors.push_back(Color::White());
}

void Particles::Play() {
    // Bursts differ from frame to frame, yet a scripted run always looks the same.
    _random.seed(_random() + Time::Frame());
    for (int i = 0; i < _settings.count; ++i) {
        const float direction = glm::radians(Pick(_settings.direction));
        // Braced initialisers run from left to right, so the random draws keep a fixed order and a
        // seed gives the same burst.
        _particles.push_back(
            {.position = Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} * _settings.area,
             .velocity = Vec2(std::cos(direction), std::sin(direction)) * Pick(_settings.speed),
             .degrees = Pick({0, 360}),
             .spin = Pick(_settings.spin),
             .size = Pick(_settings.size),
             .lifetime = Pick(_settings.lifetime),
             .color = _settings.colors[i % _settings.colors.size()]});
    }
}

void Particles::Advance(float seconds) {
    // Exponential decay does not depend on the frame rate: with a drag of 1.5, one step of 1 s or
    // two of 0.5 s both leave about 22% of the velocity.
    const float slowdown = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = particle.velocity * slowdown + _settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.degrees += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::Draw(DrawList& list, const Affine& transform, const Color& tint) const {
    for (const Particle& particle : _particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        Vec2 size(particle.size * Lerp(1.0f, _settings.endScale, life));
        if (_settings.flutters) {
            // The height swings between nothing and full size; the spin shifts the phase, so
            // particles of different spin turn out of step.
            size.y *= std::abs(std::cos(particle.age * cFlutterRadiansPerSecond + particle.spin));
        }
        const Color color = particle.color * tint;
        // The fade is measured backwards from the end of life: at a life of 0.8 it is (0.8 - 1) /
        // (0.6 - 1) = 0.5 of the alpha.
        list.AddShape(transform * Affine::From(particle.position, particle.degrees, {1, 1}),
                      {.rect = Rect::FromCenter({0, 0}, size),
                       .corners = _settings.sprite ? 0 : _settings.roundness * size.x / 2,
                       .color = color.WithAlpha(color.a * InverseLerp(1, cFadeStart, life)),
                       .sprite = _settings.sprite});
    }
}

float Particles::Pick(Spread spread) {
    return Lerp(spread.min, spread.max, std::uniform_real_distribution<float>()(_random));
}

}  // namespace Engine
