#pragma once

#include "Engine/Drawing/Quad.h"
#include "Engine/Drawing/SpriteFrame.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// A quantity that each particle draws from `mean - variance` to `mean + variance`.
struct Spread {
    float mean = 0;
    float variance = 0;
};

/// How particles are born, move and change; in points, seconds and degrees.
struct ParticleSettings {
    /// Particles a second.
    float rate = 20;
    int maxParticles = 200;
    /// How long the emitter runs; 0 is for ever.
    float duration = 0;
    Spread life{1};
    /// Anticlockwise from the x axis.
    Spread angle{90};
    Spread speed{50};
    /// How far from the emitter a particle may be born.
    Vec2 positionVariance;
    Vec2 gravity;
    Spread startSize{16};
    Spread endSize{16};
    /// Clockwise, in degrees a second.
    Spread spin;
    /// Not premultiplied.
    Rgba startColor{255, 255, 255, 255};
    Rgba endColor{255, 255, 255, 0};
    Blend blend;
};

/// Sends out sparks, flames or petals, which live in the node's own space. It emits from the start.
class ParticleEmitter : public Node {
public:
    static ParticleEmitter* create(SpriteFrame* frame = nullptr, const ParticleSettings& settings = {})
    {
        return make<ParticleEmitter>(frame, settings);
    }
    explicit ParticleEmitter(SpriteFrame* frame = nullptr, const ParticleSettings& settings = {});

    /// Without a frame the particles are plain squares.
    void setFrame(SpriteFrame* frame) { _frame = frame; }
    ParticleSettings& settings() { return _settings; }

    /// Removes the particles and emits afresh.
    void restart();
    /// Emits no more; the particles live out their time.
    void stop() { _emitting = false; }
    bool isEmitting() const { return _emitting; }
    std::size_t particleCount() const { return _particles.size(); }

    void onEnter() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        float spin = 0;
        float age = 0;
    };

    void step(float dt);
    void emit(float dt);
    Particle newParticle() const;
    Quad quadOf(const Particle& particle) const;

    RefPtr<SpriteFrame> _frame;
    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _emitting = true;
    float _elapsed = 0;
    /// The fraction of a particle that earlier frames left over.
    float _owed = 0;
};

} // namespace engine
