// ParticleSystem: the subset of particle effects the game uses.
//
// Particles live in world space: once emitted they stay where they were
// born while the system moves on, so a system dragged along a stroke leaves
// a trail. Emission is per second and per world unit travelled (spaced
// evenly along the path the system moved this frame). Each particle takes
// the start colour, size and lifetime in force when it is emitted and is
// drawn as a square of that size with the renderer's material. Play, Stop
// (no new particles; live ones run out) and Clear (remove live ones). The
// texture-sheet flag is carried for the materials that depend on it; sheet
// animation itself is not simulated. Advanced once per frame by the scene
// render pass, before the cameras draw. Depends on Renderer.
#pragma once

#include "platform/graphics/Renderer.h"

#include <cstddef>
#include <vector>

namespace platform {

class ParticleSystem final : public Renderer {
public:
    struct Particle {
        Vec3 position;
        Color color;
        float size = 0;
        float age = 0;
        float lifetime = 0;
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

    float RateOverTime() const { return rateOverTime_; }
    void SetRateOverTime(float perSecond) { rateOverTime_ = perSecond; }
    float RateOverDistance() const { return rateOverDistance_; }
    void SetRateOverDistance(float perUnit) { rateOverDistance_ = perUnit; }

    bool TextureSheetAnimationEnabled() const { return textureSheet_; }
    void SetTextureSheetAnimationEnabled(bool enabled) { textureSheet_ = enabled; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    void Play();
    void Stop() { playing_ = false; }
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return playing_; }
    const std::vector<Particle>& Particles() const { return particles_; }

    // Ages the live particles, drops the expired ones, then emits.
    void Simulate(float deltaSeconds);

    Bounds GetBounds() const override;

protected:
    void OnCreated() override;

private:
    void AppendQuads(std::vector<QuadVertex>& out) const override;
    void Emit(Vec2 at);

    Color startColor_ = Color::White();
    float startSize_ = 1;
    float startLifetime_ = 5;
    std::size_t maxParticles_ = 1000;
    float rateOverTime_ = 10;
    float rateOverDistance_ = 0;
    bool textureSheet_ = false;
    bool playOnAwake_ = true;

    bool playing_ = false;
    std::vector<Particle> particles_;
    Vec2 lastPosition_;
    float timeCarry_ = 0;      // particles owed to time, below one
    float distanceCarry_ = 0;  // world units travelled since the last particle
};

}  // namespace platform
