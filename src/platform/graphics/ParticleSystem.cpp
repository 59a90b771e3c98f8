#include "platform/graphics/ParticleSystem.h"

#include "platform/runtime/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

// How many particles a frame emits for DUE of them due: never more than the
// system holds, and none for a NaN that content rates can produce.
std::size_t EmitCount(double due, std::size_t maxParticles) {
    if (!(due > 0)) return 0;
    return due >= static_cast<double>(maxParticles) ? maxParticles : static_cast<std::size_t>(due);
}

}  // namespace

void ParticleSystem::OnCreated() {
    if (playOnAwake_) Play();
}

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    burstDue_ = burstCount_ > 0;
    // A system starts where it is: no trail from wherever it was stopped.
    lastPosition_ = GetTransform().Position().XY();
    timeCarry_ = 0;
    distanceCarry_ = 0;
}

void ParticleSystem::Simulate(float deltaSeconds) {
    for (Particle& p : particles_) Age(p, deltaSeconds);
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;

    const Vec2 position = GetTransform().Position().XY();
    if (burstDue_) {
        for (int i = 0; i < burstCount_; ++i) Emit(position);
        burstDue_ = false;
    }
    if (rateOverDistance_ > 0) {
        const Vec2 path = position - lastPosition_;
        const float length = path.Length();
        const float spacing = 1.0f / rateOverDistance_;
        // The next particle is due SPACING after the previous one, wherever
        // along this frame's path that falls. Counted in whole particles, not
        // by stepping a float: far from the origin a step of SPACING no
        // longer changes the float, and no frame emits more than fit.
        const float first = spacing - distanceCarry_;
        const double due = length >= first ? std::floor((double{length} - first) / spacing) + 1 : 0;
        const std::size_t count = EmitCount(due, maxParticles_);
        for (std::size_t i = 0; i < count; ++i) Emit(lastPosition_ + path * ((first + spacing * i) / length));
        // Whatever the count, the carry is the distance since the last due
        // particle, and always below one spacing.
        distanceCarry_ = due > 0 ? std::fmod(length - first, spacing) : distanceCarry_ + length;
    }
    lastPosition_ = position;

    timeCarry_ += rateOverTime_ * deltaSeconds;
    const float due = std::floor(timeCarry_);
    for (std::size_t i = 0, count = EmitCount(due, maxParticles_); i < count; ++i) Emit(position);
    timeCarry_ -= due;
}

void ParticleSystem::Age(Particle& p, float deltaSeconds) const {
    p.age += deltaSeconds;
    p.velocity.y -= gravity_ * deltaSeconds;
    p.position.x += p.velocity.x * deltaSeconds;
    p.position.y += p.velocity.y * deltaSeconds;
    const float t = p.lifetime > 0 ? std::min(1.0f, p.age / p.lifetime) : 1.0f;
    if (endColor_) {
        // A tint from white to the end colour over the particle's own colour,
        // so an end of (1, 1, 1, 0) fades every particle out in its own hue.
        const Color& a = p.startColor;
        const Color& b = *endColor_;
        const auto tint = [t](float end) { return 1 + (end - 1) * t; };
        p.color = {a.r * tint(b.r), a.g * tint(b.g), a.b * tint(b.b), a.a * tint(b.a)};
    }
    p.size = p.startSize * (1 + (endSizeScale_ - 1) * t);
}

float ParticleSystem::Pick(float low, float high) {
    if (high <= low) return low;
    return std::uniform_real_distribution<float>(low, high)(random_);
}

void ParticleSystem::Emit(Vec2 at) {
    if (particles_.size() >= maxParticles_) return;
    Color color = startColor_;
    if (!startColors_.empty())
        color = startColors_[std::uniform_int_distribution<std::size_t>(0, startColors_.size() - 1)(random_)];
    Vec2 velocity;
    if (startSpeed_.x != 0 || startSpeed_.y != 0) {
        const float speed = Pick(startSpeed_.x, startSpeed_.y);
        const float degrees = direction_ + Pick(-spread_ * 0.5f, spread_ * 0.5f);
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
    }
    particles_.push_back({{at.x, at.y, GetTransform().Position().z}, color, startSize_, 0, startLifetime_, velocity,
                          color, startSize_});
}

Bounds ParticleSystem::GetBounds() const {
    const Vec3 origin = GetTransform().Position();
    if (particles_.empty()) return {origin, {}};
    Vec3 lo = particles_.front().position, hi = lo;
    for (const Particle& p : particles_) {
        const float half = p.size * 0.5f;
        lo = {std::min(lo.x, p.position.x - half), std::min(lo.y, p.position.y - half), origin.z};
        hi = {std::max(hi.x, p.position.x + half), std::max(hi.y, p.position.y + half), origin.z};
    }
    return Bounds::FromMinMax(lo, hi);
}

float ParticleSystem::VertexAlpha() const {
    float most = 0;
    for (const Particle& p : particles_) most = std::max(most, p.color.a);
    return most;
}

void ParticleSystem::AppendQuads(std::vector<QuadVertex>& out) const {
    for (const Particle& p : particles_) {
        const float h = p.size * 0.5f;
        const float x = p.position.x, y = p.position.y;
        out.push_back({{x - h, y - h}, {0, 0}, p.color});
        out.push_back({{x + h, y - h}, {1, 0}, p.color});
        out.push_back({{x + h, y + h}, {1, 1}, p.color});
        out.push_back({{x - h, y + h}, {0, 1}, p.color});
    }
}

}  // namespace platform
