/*
 * Runs a particle simulation, one update at a time. The records sit in one array with the living
 * in front: a birth takes the slot behind them, and a death moves the last living one into the
 * gap, so neither allocates. An update first emits for the time that has passed, then ages each
 * living particle, moves it by flight or orbit, changes its looks and hands it to the drawing
 * subclass. Random values are drawn at birth; after that a particle follows its per-second rates.
 * The array is made by resize, so one of the init methods has to run first.
 */
#include "scene/particles/particle_system.h"

#include "base/random.h"
#include "gfx/texture.h"
#include "scene/particles/particle_batch_node.h"

#include <algorithm>

namespace curtain {

namespace {

constexpr unsigned kDefaultTotal = 150;
/// After the nodes that may move the emitter.
constexpr int kUpdatePriority = 1;

// Scripts share the random generator, so the number and the order of the draws are kept as they are.

float pick(const Spread<float>& spread)
{
    // Draws even when the variance is 0, so a fixed value uses up a random number too.
    return spread.value + spread.variance * randomSpread();
}

float pickNonNegative(const Spread<float>& spread)
{
    return std::max(0.f, pick(spread));
}

CCPoint pickPoint(const Spread<CCPoint>& spread)
{
    // Braces fix the order of evaluation, x before y. As arguments of a plain function call the
    // two draws could come in either order.
    return {pick({spread.value.x, spread.variance.x}), pick({spread.value.y, spread.variance.y})};
}

ccColor4F pickColor(const Spread<ccColor4F>& spread)
{
    const auto channel = [&](float ccColor4F::*member) {
        return clampf(pick({spread.value.*member, spread.variance.*member}), 0, 1);
    };
    return {channel(&ccColor4F::r), channel(&ccColor4F::g), channel(&ccColor4F::b), channel(&ccColor4F::a)};
}

// Needs timeToLive to be set, since the rates are spread over it.
void pickLooks(tCCParticle& particle, const EmitterSettings& settings)
{
    // From 10 to 30 over a life of 2 seconds gives 10 a second. A life of 0 gives no usable rate,
    // but update removes such a particle before applying one, as long as its delta is not
    // negative.
    const auto perSecond = [&](float from, float to) { return (to - from) / particle.timeToLive; };

    const ccColor4F start = pickColor(settings.startColor);
    const ccColor4F end = pickColor(settings.endColor);
    particle.color = start;
    particle.deltaColor = {perSecond(start.r, end.r), perSecond(start.g, end.g), perSecond(start.b, end.b),
                           perSecond(start.a, end.a)};

    particle.size = pickNonNegative(settings.startSize);
    const bool keepsSize = settings.endSize.value == kCCParticleStartSizeEqualToEndSize;
    // The end size is drawn only when it is used, whereas pickOrbit draws its end radius either
    // way. Evening this out would shift the random numbers that follow.
    particle.deltaSize = keepsSize ? 0 : perSecond(particle.size, pickNonNegative(settings.endSize));

    particle.rotation = pick(settings.startSpin);
    particle.deltaRotation = perSecond(particle.rotation, pick(settings.endSpin));
}

void pickFlight(tCCParticle& particle, const EmitterSettings& settings, float angle)
{
    particle.velocity = ccpForAngle(angle) * pick(settings.speed);
    particle.radialAccel = pick(settings.radialAccel);
    particle.tangentialAccel = pick(settings.tangentialAccel);
    // Replaces the rotation that pickLooks drew, but not its rate. The direction is taken at birth
    // only, so later turns of the flight do not change it.
    if (settings.rotationIsDir)
        particle.rotation = -radiansToDegrees(ccpToAngle(particle.velocity));
}

void pickOrbit(tCCParticle& particle, const EmitterSettings& settings, float angle)
{
    particle.radius = pick(settings.startRadius);
    const float endRadius = pick(settings.endRadius);
    const bool keepsRadius = settings.endRadius.value == kCCParticleStartRadiusEqualToEndRadius;
    particle.deltaRadius = keepsRadius ? 0 : (endRadius - particle.radius) / particle.timeToLive;
    particle.angle = angle;
    particle.deltaAngle = degreesToRadians(pick(settings.rotatePerSecond));
}

void fly(tCCParticle& particle, const CCPoint& gravity, float delta)
{
    // A zero vector has no direction to normalise, so at the very origin gravity alone acts.
    const CCPoint outward = particle.position == CCPointZero ? CCPointZero : particle.position.normalize();
    const CCPoint acceleration =
        outward * particle.radialAccel + outward.getPerp() * particle.tangentialAccel + gravity;
    // The velocity changes first, and the move uses the new one. From rest, a gravity of -90 and a
    // delta of 0.1 give a velocity of -9 and a move of -0.9 in the same step.
    particle.velocity += acceleration * delta;
    particle.position += particle.velocity * delta;
}

void orbit(tCCParticle& particle, float delta)
{
    particle.angle += particle.deltaAngle * delta;
    particle.radius += particle.deltaRadius * delta;
    // Worked out afresh from angle and radius, so the source position drawn at birth has no effect
    // in this mode. Because of the minus, angle 0 with radius 10 lies at (-10, 0).
    particle.position = -ccpForAngle(particle.angle) * particle.radius;
}

void changeLooks(tCCParticle& particle, float delta)
{
    particle.color.r += particle.deltaColor.r * delta;
    particle.color.g += particle.deltaColor.g * delta;
    particle.color.b += particle.deltaColor.b * delta;
    particle.color.a += particle.deltaColor.a * delta;
    particle.size = std::max(0.f, particle.size + particle.deltaSize * delta);
    particle.rotation += particle.deltaRotation * delta;
}

} // namespace

bool CCParticleSystem::init()
{
    return initWithTotalParticles(kDefaultTotal);
}

bool CCParticleSystem::initWithTotalParticles(unsigned total)
{
    // The emitter settings are not touched here, so callers fill them in after this has succeeded.
    if (!resize(total))
        return false;
    m_active = true;
    m_blendFunc = kCCBlendFuncPremultiplied;
    m_positionType = kCCPositionTypeFree;
    m_emitterMode = kCCParticleModeGravity;
    m_autoRemoveOnFinish = false;
    scheduleUpdateWithPriority(kUpdatePriority);
    return true;
}

void CCParticleSystem::setTotalParticles(unsigned total)
{
    // If the quads cannot be had, the system carries on with its old total and its living
    // particles.
    if (resize(total))
        resetSystem();
}

/// The particles that are left still count, until they die at the next update.
bool CCParticleSystem::resize(unsigned total)
{
    total = std::min(total, kMaxParticles);
    // Comes before the records are changed, so that a failure leaves them and the total as they
    // were.
    if (!allocateQuads(total))
        return false;
    // Blank records have no time left, which is why the ones still counted die at the next update.
    m_particles.assign(total, {});
    m_particleCount = std::min(m_particleCount, total);
    m_particleIndex = 0;
    numberParticles();
    return true;
}

void CCParticleSystem::numberParticles()
{
    // Numbers are relative to the system's own range. Deaths shuffle them among the slots, and
    // this puts them back in order.
    for (unsigned slot = 0; tCCParticle & particle : m_particles)
        particle.atlasIndex = slot++;
}

void CCParticleSystem::setBatchNode(CCParticleBatchNode* batchNode)
{
    // Setting the same node again must not renumber, because the quads already in its atlas go by
    // the shuffled numbers.
    if (std::exchange(m_batchNode, batchNode) != batchNode)
        numberParticles();
}

// Emission

bool CCParticleSystem::addParticle()
{
    if (isFull())
        return false;
    spawnParticle(emitterPosition());
    return true;
}

void CCParticleSystem::stopSystem()
{
    m_active = false;
    m_elapsed = m_settings.duration;
    // Time left over would otherwise count toward the first births after a restart.
    m_emitCounter = 0;
}

void CCParticleSystem::resetSystem()
{
    m_active = true;
    m_elapsed = 0;
    // The count is kept, so that update buries each particle through removeCurrentParticle, which
    // also blanks its quad in a batch node's atlas.
    for (unsigned slot = 0; slot < m_particleCount; ++slot)
        m_particles[slot].timeToLive = 0;
}

CCPoint CCParticleSystem::emitterPosition()
{
    if (m_positionType == kCCPositionTypeFree)
        return convertToWorldSpace(CCPointZero);
    // Grouped particles move with the emitter, so update ignores their start position and zero
    // will do.
    return m_positionType == kCCPositionTypeRelative ? m_position : CCPointZero;
}

void CCParticleSystem::emit(float delta, const CCPoint& emitter)
{
    // The caller rules out a rate of 0.
    const float interval = 1 / m_settings.emissionRate;
    // No time is saved up while the system is full; otherwise the first deaths would be followed
    // by a burst.
    if (!isFull())
        m_emitCounter += delta;
    // At 10 a second a delta of 0.25 gives two births and carries 0.05 over to the next update.
    for (; !isFull() && m_emitCounter > interval; m_emitCounter -= interval)
        spawnParticle(emitter);

    // Reached only through update's check of the emission rate, so a system with a rate of 0 does
    // not use up its duration.
    m_elapsed += delta;
    if (m_settings.duration != kCCParticleDurationInfinity && m_settings.duration < m_elapsed)
        stopSystem();
}

void CCParticleSystem::spawnParticle(const CCPoint& emitter)
{
    // There must be a free slot, which both callers check. The record's atlasIndex is left alone,
    // because it belongs to the slot's quad.
    tCCParticle& particle = m_particles[m_particleCount++];
    // Comes first because pickLooks and pickOrbit divide by it.
    particle.timeToLive = pickNonNegative(m_settings.life);
    particle.position = pickPoint(m_settings.source);
    particle.startPosition = emitter;
    pickLooks(particle, m_settings);

    const float angle = degreesToRadians(pick(m_settings.angle));
    if (m_emitterMode == kCCParticleModeGravity)
        pickFlight(particle, m_settings, angle);
    else
        pickOrbit(particle, m_settings, angle);
}

void CCParticleSystem::update(float delta)
{
    delta *= m_timeScale;
    // Taken once, so all births of this update share one start position.
    const CCPoint emitter = emitterPosition();
    if (m_active && m_settings.emissionRate != 0)
        emit(delta, emitter);

    const bool leftBehind = m_positionType == kCCPositionTypeFree || m_positionType == kCCPositionTypeRelative;
    // A batch node draws in its own space, and takes only the position from the emitter's transform.
    const CCPoint origin = m_batchNode ? m_position : CCPointZero;

    // The index moves on only past a survivor: after a death the same slot holds another particle
    // that has not been updated yet. When hidden, the loop ends at once with the index at 0.
    for (m_particleIndex = 0; m_visible && m_particleIndex < m_particleCount;) {
        tCCParticle& particle = m_particles[m_particleIndex];
        particle.timeToLive -= delta;
        if (particle.timeToLive > 0) {
            if (m_emitterMode == kCCParticleModeGravity)
                fly(particle, m_settings.gravity, delta);
            else
                orbit(particle, delta);
            changeLooks(particle, delta);

            // Takes the emitter's own movement back out. Born with the emitter at x = 100 and now
            // at 130, a particle is drawn 30 further left in emitter space and so stays put.
            const CCPoint emitterShift = leftBehind ? emitter - particle.startPosition : CCPointZero;
            updateQuadWithParticle(particle, particle.position - emitterShift + origin);
            ++m_particleIndex;
            continue;
        }

        removeCurrentParticle();
        if (m_particleCount == 0 && m_autoRemoveOnFinish && getParent()) {
            // The parent may hold the last reference, so this one keeps the object alive until the
            // method returns.
            const Ref<CCNode> self = this;
            unscheduleUpdate();
            removeFromParentAndCleanup(true);
            return;
        }
    }
    if (!m_batchNode)
        uploadQuads();
}

/// The last living particle takes its slot. Each slot's quad travels with the record, so the freed one is reused next.
void CCParticleSystem::removeCurrentParticle()
{
    tCCParticle& dead = m_particles[m_particleIndex];
    // Has to happen before the swap, while the record still names the dead particle's quad.
    if (m_batchNode)
        m_batchNode->disableParticle(m_atlasIndex + dead.atlasIndex);
    // With 5 living and slot 1 dead, record 4 moves to slot 1 and the count becomes 4. If the dead
    // one is the last, it is swapped with itself.
    std::swap(dead, m_particles[--m_particleCount]);
}

// Looks

CCTexture2D* CCParticleSystem::getTexture() const
{
    return m_texture;
}

void CCParticleSystem::setTexture(CCTexture2D* texture)
{
    if (m_texture == texture)
        return;
    m_texture = texture;
    refreshBlendFunc();
}

void CCParticleSystem::setBlendFunc(const ccBlendFunc& blendFunc)
{
    if (m_blendFunc == blendFunc)
        return;
    m_blendFunc = blendFunc;
    refreshBlendFunc();
}

void CCParticleSystem::setBlendAdditive(bool additive)
{
    // Unlike setBlendFunc, this leaves m_opacityModifyRGB as it is, which the presets rely on.
    if (additive)
        m_blendFunc = kCCBlendFuncAdditive;
    else if (m_texture && !m_texture->hasPremultipliedAlpha())
        m_blendFunc = kCCBlendFuncStraightAlpha;
    else
        m_blendFunc = kCCBlendFuncPremultiplied;
}

void CCParticleSystem::refreshBlendFunc()
{
    // Without a texture there is no alpha to fit to, so the choice waits for setTexture.
    if (!m_texture)
        return;
    const bool blendsPremultiplied = m_blendFunc == kCCBlendFuncPremultiplied;
    // The flag is on only if both the function and the texture are premultiplied. A premultiplied
    // function with a straight-alpha texture is swapped for the straight one below, and other
    // functions are kept with the flag off.
    m_opacityModifyRGB = blendsPremultiplied && m_texture->hasPremultipliedAlpha();
    if (blendsPremultiplied && !m_opacityModifyRGB)
        m_blendFunc = kCCBlendFuncStraightAlpha;
}

} // namespace curtain
