#include "platform/graphics/ParticleSystem.h"

#include "platform/runtime/Transform.h"

#include <algorithm>
#include <cmath>

namespace platform {

void ParticleSystem::OnCreated() {
    if (playOnAwake_) Play();
}

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    // A system starts where it is: no trail from wherever it was stopped.
    lastPosition_ = GetTransform().Position().XY();
    timeCarry_ = 0;
    distanceCarry_ = 0;
}

void ParticleSystem::Simulate(float deltaSeconds) {
    for (Particle& p : particles_) p.age += deltaSeconds;
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;

    const Vec2 position = GetTransform().Position().XY();
    if (rateOverDistance_ > 0) {
        const Vec2 path = position - lastPosition_;
        const float length = path.Length();
        const float spacing = 1.0f / rateOverDistance_;
        // The next particle is due SPACING after the previous one, wherever
        // along this frame's path that falls.
        float along = spacing - distanceCarry_;
        for (; along <= length; along += spacing) Emit(lastPosition_ + path * (along / length));
        distanceCarry_ = length - (along - spacing);
    }
    lastPosition_ = position;

    timeCarry_ += rateOverTime_ * deltaSeconds;
    const float due = std::floor(timeCarry_);
    for (int i = 0; i < static_cast<int>(due); ++i) Emit(position);
    timeCarry_ -= due;
}

void ParticleSystem::Emit(Vec2 at) {
    if (particles_.size() >= maxParticles_) return;
    particles_.push_back({{at.x, at.y, GetTransform().Position().z}, startColor_, startSize_, 0, startLifetime_});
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
