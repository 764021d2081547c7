/*
 * Runs one preset as a pool of particles: Play arms the emission, Advance moves, drops and adds
 * particles, and QuadOf turns each into a quad for the scene (AddQuads) or the interface (Draw).
 * Particles are stored in world space unless they follow the object or lie on a canvas, in which
 * case they stay local. Each points at its layer in the ParticleLibrary.
 */
#include "platform/render/effects/ParticleSystem.h"

#include "platform/render/Noise.h"

namespace redoubt {
namespace {

constexpr int kMostParticles = 1000;
constexpr float kLargestBulge = 0.6f;

// Picks evenly by area within `degrees` of the axis, since equal steps of the cosine cover equal
// areas of a sphere: 0 gives the axis itself, 90 half the sphere and 180 all of it.
Vec3 DirectionInCone(Vec3 axis, float degrees, Random& random) {
    const float along = random.Range(std::cos(glm::radians(degrees)), 1.0f);
    const float across = std::sqrt(std::max(1 - along * along, 0.0f)), angle = random.Range(0.0f, 2 * kPi);
    return FromToRotation(kForward, axis) * Vec3(across * std::cos(angle), across * std::sin(angle), along);
}

} // namespace

void ParticleSystem::Play() {
    preset_ = &System<ParticleLibrary>().Preset(presetName_);
    // Dice of its own: how much is drawn must not change how a fight goes.
    random_ = Random(HashMix(static_cast<std::uint32_t>(Time().Frame + random_.Next()), Owner().Position()));
    age_ = 0;
    emitting_ = burstIsDue_ = true;
}

// Older particles move before new ones are added, so a particle is first drawn at its birthplace
// with age 0.
void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : particles_) Move(particle, seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.Age >= particle.Life; });
    // Guards preset_ too, which is null until Play sets it along with emitting_.
    if (!emitting_) return;
    const float before = std::exchange(age_, age_ + seconds);
    emitting_ = false;
    for (const ParticleLayer& layer : *preset_) {
        // Counts what is due since the start, so fractions carry over between frames. At 10 a
        // second in steps of 0.04 s the totals are 1, 1, 2, so the steps emit 1, 0, 1. Both counts
        // use the present RateScale, so a change to it brings no catching up.
        const auto dueBy = [&](float age) { return CeilToInt(std::min(age, layer.Duration) * layer.Rate * RateScale); };
        Emit(layer, (burstIsDue_ ? layer.Burst : 0) + dueBy(age_) - dueBy(before));
        // A preset of bursts alone stops emitting after its first step; a layer with a rate goes
        // on until its Duration.
        emitting_ |= layer.Rate > 0 && age_ < layer.Duration;
    }
    burstIsDue_ = false;
}

void ParticleSystem::Draw(Canvas& canvas, Vec2 center, float pixelsPerMetre, float alpha) const {
    constexpr float kFarAway = 1000;
    // From so far off, the shift towards the eye in QuadOf runs almost wholly along z, which the
    // canvas drops.
    const EffectView view{-kForward * kFarAway, kRight, kUp, kForward, kWhite, false};
    const TexturePtr& atlas = System<ParticleLibrary>().Atlas();
    for (const Particle& particle : particles_) {
        const EffectQuad quad = QuadOf(particle, view);
        const Canvas::Box uv = EffectSpriteUv(quad.Sprite);
        const Vec2 uvs[] = {uv.Min, {uv.Min.x, uv.Max.y}, uv.Max, {uv.Max.x, uv.Min.y}};
        CanvasVertex corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = {center + Vec2(quad.Corners[i]) * pixelsPerMetre, uvs[i],
                          ToPixel(quad.Tint * kWhite.WithAlpha(alpha))};
        canvas.AddPolygon(atlas, corners, quad.Additive ? CanvasBlend::Additive : CanvasBlend::Alpha);
    }
}

// Play leaves particles in flight, so those from before are cleared first.
void ParticleSystem::OnEnable() {
    Effect::OnEnable();
    Stop();
    Clear();
    if (PlaysOnEnable) Play();
}

void ParticleSystem::Update() {
    Advance(OnCanvas ? Time().RealDelta : Time().Delta);
    if (DestroysObjectWhenDone && !IsAlive()) Owner().Destroy();
}

void ParticleSystem::AddQuads(std::vector<EffectQuad>& quads, const EffectView& view) const {
    if (OnCanvas) return;
    // A copy, because the stored particle must stay in local space for the next frame.
    for (Particle particle : particles_) {
        if (FollowsObject) {
            particle.Position = Owner().PointToWorld(particle.Position);
            particle.Velocity = Owner().Matrix() * Vec4(particle.Velocity, 0);
            particle.Size *= Owner().Scale().x;
        }
        quads.push_back(QuadOf(particle, view));
    }
}

void ParticleSystem::Emit(const ParticleLayer& layer, int count) {
    const Mat4 pose = InWorldSpace() ? Owner().Matrix() : Mat4(1);
    const auto pick = [&](Vec2 range) { return random_.Range(range.x, range.y); };
    // What exceeds the cap is dropped, not put off: with 990 in flight, a burst of 30 adds 10.
    for (count = std::min(count, kMostParticles - ParticleCount()); count > 0; --count) {
        const Vec3 place = random_.InsideUnitSphere() * layer.Area;
        const Vec3 direction = DirectionInCone(layer.Direction, layer.Spread, random_);
        // The w of 1 moves the place with the object, while the w of 0 only turns and scales the
        // velocity. Size takes the scale of the x axis alone.
        particles_.push_back({.Layer = &layer,
                              .Position = pose * Vec4(place, 1),
                              .Velocity = pose * Vec4(direction * pick(layer.Speed), 0),
                              .Tint = StartColor,
                              .Age = 0,
                              .Life = pick(layer.Life),
                              .Size = pick(layer.Size) * glm::length(pose[0]),
                              .Angle = layer.Spin > 0 ? pick({0, 360}) : 0,
                              .Spin = pick({-layer.Spin, layer.Spin})});
    }
}

// Dividing for drag can't reverse the motion, however long the step: drag 2 over 1 s leaves a
// third of the speed. Wind shifts the position only, so drag doesn't slow it and stretching
// ignores it.
void ParticleSystem::Move(Particle& particle, float seconds) const {
    const ParticleLayer& layer = *particle.Layer;
    particle.Velocity.y -= layer.Gravity * seconds;
    particle.Velocity /= 1 + layer.Drag * seconds;
    particle.Position += (particle.Velocity + layer.Wind) * seconds;
    particle.Angle += particle.Spin * seconds;
    particle.Age += seconds;
}

EffectQuad ParticleSystem::QuadOf(const Particle& particle, const EffectView& view) const {
    const ParticleLayer& layer = *particle.Layer;
    const float spent = Fraction(particle.Age, particle.Life);
    // Growth is quick at first and then eases off: with Grow 3 the factor is 2.5 at half the life
    // and 3 at its end.
    const float size = particle.Size * Lerp(1, layer.Grow, spent * (2 - spent));
    EffectQuad quad{{},
                    layer.Sprite,
                    layer.Colors.Evaluate(spent) * particle.Tint * (layer.Lit ? view.Daylight : kWhite),
                    layer.Additive};
    if (layer.Stretch > 0) {
        // The band is as long as speed times Stretch plus the size: speed 10, Stretch 0.05 and
        // size 0.1 give 0.6.
        const Vec3 half = (particle.Velocity * layer.Stretch + Normalized(particle.Velocity) * size) / 2.0f;
        quad.Corners = BandCorners(particle.Position - half, particle.Position + half, size, view.Eye);
        return quad;
    }
    const Vec3 right = layer.Level ? kRight : view.Right, up = layer.Level ? kForward : view.Up;
    const Vec2 turn = Vec2(std::cos(glm::radians(particle.Angle)), std::sin(glm::radians(particle.Angle))) * (size / 2);
    // A puff is drawn at its near side, so that the wall or ground it came from cuts less of it off.
    const Vec3 toEye = view.Eye - particle.Position;
    // The tenth of the distance keeps the quad from reaching the eye: at size 4 and 3 m away the
    // limits are 1.2, 0.6 and 0.3, so it moves 0.3.
    const float bulge = layer.Level ? 0 : std::min({0.3f * size, kLargestBulge, 0.1f * glm::length(toEye)});
    quad.Corners = EffectQuad::CornersAround(particle.Position + Normalized(toEye) * bulge,
                                             right * turn.x + up * turn.y, up * turn.x - right * turn.y);
    return quad;
}

// The reference is good only until the effect ends, when Update destroys the object.
ParticleSystem& PlayParticles(World& world, const std::string& preset, Vec3 position, Vec3 forward) {
    Object& object = world.Create(preset);
    object.SetPose(position, LookRotation(forward));
    auto& particles = object.Add<ParticleSystem>(preset);
    particles.DestroysObjectWhenDone = true;
    return particles;
}

} // namespace redoubt
