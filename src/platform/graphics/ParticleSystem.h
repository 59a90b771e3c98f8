// ParticleSystem: the subset of particle effects the game uses.
//
// Particles live in world space: once emitted they stay where they were
// born (or fly on with their own velocity) while the system moves on, so a
// system dragged along a stroke leaves a trail. Emission is per second, per
// world unit travelled (spaced evenly along the path the system moved this
// frame) and in one burst when the system starts playing. Each particle
// takes the start values in force when it is emitted: colour (or one picked
// from a list), size, lifetime, and a speed and direction picked within
// their ranges; gravity pulls it down. Over its lifetime its colour is
// tinted from white toward the end colour and its size runs from the start
// size to startSize x endSizeScale, when those are set. Picks come from the
// system's own generator with a fixed seed, so a headless run shows the same
// particles every time. Drawn as squares with the renderer's material. Play,
// Stop (no new particles; live ones run out) and Clear (remove live ones).
// The texture-sheet flag is carried for the materials that depend on it;
// sheet animation itself is not simulated. Advanced once per frame by the
// scene render pass, before the cameras draw. Depends on Renderer.
#pragma once

#include "platform/graphics/Renderer.h"

#include <cstddef>
#include <optional>
#include <random>
#include <vector>

namespace platform {

class ParticleSystem final : public Renderer {
public:
    struct Particle {
        Vec3 position;
        Color color;  // now, after the colour over lifetime
        float size = 0;
        float age = 0;
        float lifetime = 0;
        Vec2 velocity;  // world units per second
        Color startColor;
        float startSize = 0;
    };

    ParticleSystem() = default;

    Color StartColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }
    float StartSize() const { return startSize_; }
    void SetStartSize(float size) { startSize_ = size; }
    float StartLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
    std::size_t MaxParticles() const { return maxParticles_; }
    void SetMaxParticles(std::size_t count) { maxParticles_ = count; }

    // Speed picked between x and y (world units per second), leaving at
    // DIRECTION degrees (0 = right, 90 = up) give or take half of SPREAD.
    Vec2 StartSpeed() const { return startSpeed_; }
    void SetStartSpeed(Vec2 range) { startSpeed_ = range; }
    float Direction() const { return direction_; }
    void SetDirection(float degrees) { direction_ = degrees; }
    float Spread() const { return spread_; }
    void SetSpread(float degrees) { spread_ = degrees; }
    // World units per second squared, pulling down.
    float Gravity() const { return gravity_; }
    void SetGravity(float pull) { gravity_ = pull; }
    // When not empty, each particle picks its colour here instead of the start colour.
    const std::vector<Color>& StartColors() const { return startColors_; }
    void SetStartColors(std::vector<Color> colors) { startColors_ = std::move(colors); }
    std::optional<Color> EndColor() const { return endColor_; }
    void SetEndColor(std::optional<Color> color) { endColor_ = color; }
    float EndSizeScale() const { return endSizeScale_; }
    void SetEndSizeScale(float scale) { endSizeScale_ = scale; }
    // Particles emitted at once when the system starts playing.
    int BurstCount() const { return burstCount_; }
    void SetBurstCount(int count) { burstCount_ = count; }

    float RateOverTime() const { return rateOverTime_; }
    void SetRateOverTime(float perSecond) { rateOverTime_ = perSecond; }
    float RateOverDistance() const { return rateOverDistance_; }
    void SetRateOverDistance(float perUnit) { rateOverDistance_ = perUnit; }

    bool TextureSheetAnimationEnabled() const { return textureSheet_; }
    void SetTextureSheetAnimationEnabled(bool enabled) { textureSheet_ = enabled; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    void Play();
    void Stop() {
        playing_ = false;
        burstDue_ = false;
    }
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return playing_; }
    const std::vector<Particle>& Particles() const { return particles_; }

    // Ages and moves the live particles, drops the expired ones, then emits.
    void Simulate(float deltaSeconds);

    Bounds GetBounds() const override;
    // 0 while every live particle is transparent (or none lives), so an idle
    // system is not drawn at all.
    float VertexAlpha() const override;

protected:
    void OnCreated() override;

private:
    void AppendQuads(std::vector<QuadVertex>& out) const override;
    void Emit(Vec2 at);
    void Age(Particle& particle, float deltaSeconds) const;
    float Pick(float low, float high);

    Color startColor_ = Color::White();
    float startSize_ = 1;
    float startLifetime_ = 5;
    std::size_t maxParticles_ = 1000;
    float rateOverTime_ = 10;
    float rateOverDistance_ = 0;
    bool textureSheet_ = false;
    bool playOnAwake_ = true;
    Vec2 startSpeed_;
    float direction_ = 90;
    float spread_ = 0;
    float gravity_ = 0;
    std::vector<Color> startColors_;
    std::optional<Color> endColor_;
    float endSizeScale_ = 1;
    int burstCount_ = 0;

    bool playing_ = false;
    bool burstDue_ = false;
    std::minstd_rand random_{20261224};
    std::vector<Particle> particles_;
    Vec2 lastPosition_;
    float timeCarry_ = 0;      // particles owed to time, below one
    float distanceCarry_ = 0;  // world units travelled since the last particle
};

}  // namespace platform
