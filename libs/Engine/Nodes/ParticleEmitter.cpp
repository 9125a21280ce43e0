/*
 * Simulates short-lived particles on a timer and draws one quad for each. A step ages and moves
 * the particles that exist, then emits new ones, then removes those whose life is over. The random
 * values of a particle are drawn once at its birth; its size, colour and turn are worked out from
 * its age when it is drawn. Gravity, colours and blend are read from the settings each time, so
 * changing them also affects particles already in flight.
 */
#include "Engine/Nodes/ParticleEmitter.h"

#include "Engine/Drawing/Renderer.h"
#include "Engine/Services/Random.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

float drawFrom(Spread spread)
{
    return spread.mean + spread.variance * Random::shared().uniform(-1, 1);
}

Vec2 unitVector(float degrees)
{
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

/// The channel that lies `progress` of the way from one value to another, dimmed by `tint`.
std::uint8_t channelAt(float progress, float from, float to, std::uint8_t tint)
{
    // Going from 255 to 0 at a progress of 0.5 with a tint of 128 gives 127.5 * 128 / 255, which
    // is 64.
    return std::uint8_t(std::lround(std::lerp(from, to, progress) * tint / 255));
}

} // namespace

ParticleEmitter::ParticleEmitter(SpriteFrame* frame, const ParticleSettings& settings)
    : _frame(frame), _settings(settings)
{
}

void ParticleEmitter::onEnter()
{
    Node::onEnter();
    // This timer is the only caller of step(), so nothing is emitted or moved before the node has
    // entered.
    schedule("particles", 0, [this](float dt) { step(dt); });
}

void ParticleEmitter::restart()
{
    _particles.clear();
    _emitting = true;
    _elapsed = 0;
    _owed = 0;
}

void ParticleEmitter::step(float dt)
{
    for (Particle& particle : _particles) {
        particle.age += dt;
        particle.velocity = particle.velocity + _settings.gravity * dt;
        particle.position = particle.position + particle.velocity * dt;
    }
    if (_emitting)
        emit(dt);
    // Coming after emit(), this also drops newborns whose drawn life is zero or less, so quadOf()
    // never divides by a life of zero.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::emit(float dt)
{
    _owed += _settings.rate * dt;
    // At a rate of 20 and a dt of 0.125, 2.5 particles are owed: two are born and 0.5 carries over
    // to the next step.
    for (; _owed >= 1 && std::ssize(_particles) < _settings.maxParticles; _owed -= 1)
        _particles.push_back(newParticle());
    // Those that found no room are not made up for later.
    _owed = std::fmod(_owed, 1.0f);

    // The time is added after the births, so the step that reaches the duration still emits in
    // full.
    _elapsed += dt;
    if (_settings.duration > 0 && _elapsed >= _settings.duration)
        stop();
}

ParticleEmitter::Particle ParticleEmitter::newParticle() const
{
    // One draw a statement, so that a seed gives the same picture with every compiler.
    Particle particle;
    particle.position.x = drawFrom({0, _settings.positionVariance.x});
    particle.position.y = drawFrom({0, _settings.positionVariance.y});
    const Vec2 heading = unitVector(drawFrom(_settings.angle));
    particle.velocity = heading * drawFrom(_settings.speed);
    particle.life = drawFrom(_settings.life);
    // A variance above the mean can draw a negative size, which is cut off at 0.
    particle.startSize = std::max(0.0f, drawFrom(_settings.startSize));
    particle.endSize = std::max(0.0f, drawFrom(_settings.endSize));
    particle.spin = drawFrom(_settings.spin);
    return particle;
}

Quad ParticleEmitter::quadOf(const Particle& particle) const
{
    const float progress = particle.age / particle.life;
    const Rgba from = _settings.startColor;
    const Rgba to = _settings.endColor;
    const Rgba tint = premultiplied({channelAt(progress, from.r, to.r, color().r),
                                     channelAt(progress, from.g, to.g, color().g),
                                     channelAt(progress, from.b, to.b, color().b)},
                                    channelAt(progress, from.a, to.a, opacity()));

    const float side = std::lerp(particle.startSize, particle.endSize, progress);
    // The quad's bottom edge, turned clockwise by spin times age; `up` is the same vector a
    // quarter turn anticlockwise. A side of 16 at a spin of 90 and an age of 1 gives (0, -16) and
    // (16, 0).
    const Vec2 across = unitVector(-particle.spin * particle.age) * side;
    const Vec2 up{-across.y, across.x};
    const auto corner = [&](float x, float y) {
        const Vec2 uv = _frame ? _frame->uvAt({x * _frame->size().width, y * _frame->size().height}) : Vec2{};
        return Vertex{particle.position + across * (x - 0.5f) + up * (y - 0.5f), uv, tint};
    };
    return {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
}

void ParticleEmitter::draw(Renderer& renderer, const Transform& toWorld)
{
    const Texture* texture = _frame ? _frame->texture() : nullptr;
    for (const Particle& particle : _particles)
        renderer.draw(texture, _settings.blend, quadOf(particle), toWorld);
}

} // namespace engine
