#pragma once

#include "scene/particles/emitter_settings.h"
#include "stage/node.h"
#include "stage/protocols.h"

#include <vector>

namespace curtain {

class CCDictionary;
class CCParticleBatchNode;

enum { kCCParticleModeGravity, kCCParticleModeRadius };

/// What the living particles do when their emitter moves.
enum tCCPositionType : int {
    /// They stay where they are in the world.
    kCCPositionTypeFree,
    /// They stay where they are in the emitter's parent.
    kCCPositionTypeRelative,
    /// They move with it.
    kCCPositionTypeGrouped,
};

/// One particle, in its emitter's space. Deltas are per second.
struct tCCParticle {
    CCPoint position;
    /// Where the emitter was at the particle's birth.
    CCPoint startPosition;
    ccColor4F color;
    ccColor4F deltaColor;
    float size = 0;
    float deltaSize = 0;
    float rotation = 0;
    float deltaRotation = 0;
    float timeToLive = 0;
    /// Its quad among those that a batch node keeps for the system.
    unsigned atlasIndex = 0;

    // Gravity mode
    CCPoint velocity;
    float radialAccel = 0;
    float tangentialAccel = 0;

    // Radius mode, in radians
    float angle = 0;
    float deltaAngle = 0;
    float radius = 0;
    float deltaRadius = 0;
};

/// Emits, moves and ages particles; CCParticleSystemQuad draws them. Initialising schedules its update, so the
/// scheduler holds it until it is cleaned up. While it is hidden it still emits, but its particles stand still.
class CCParticleSystem : public CCNode, public CCTextureProtocol {
public:
    /// A larger total is cut to this, which one call can draw.
    static constexpr unsigned kMaxParticles = 16384;

    /// With 150 particles.
    bool init() override;
    virtual bool initWithTotalParticles(unsigned total);

    /// From a particle editor's property list. One that fails half way leaves what it has read so far.
    bool initWithFile(const std::string& file);
    /// The texture is looked for in the folder, which is empty or ends in a slash.
    bool initWithDictionary(const CCDictionary* description, const std::string& folder = "");

    // Emission

    /// False when the system is full.
    bool addParticle();
    /// The living particles finish their lives.
    void stopSystem();
    /// Starts over. The living particles die at the next update.
    void resetSystem();
    bool isActive() const { return m_active; }
    bool isFull() const { return m_particleCount == getTotalParticles(); }
    unsigned getParticleCount() const { return m_particleCount; }

    unsigned getTotalParticles() const { return static_cast<unsigned>(m_particles.size()); }
    /// Also starts over.
    void setTotalParticles(unsigned total);

    void update(float delta) override;
    void updateWithNoTime() { update(0); }

    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }
    int getEmitterMode() const { return m_emitterMode; }
    void setEmitterMode(int mode) { m_emitterMode = mode; }
    tCCPositionType getPositionType() const { return m_positionType; }
    void setPositionType(tCCPositionType type) { m_positionType = type; }

    /// On, the system leaves its parent as soon as a death leaves no particle, even while it is still emitting.
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }
    void setAutoRemoveOnFinish(bool remove) { m_autoRemoveOnFinish = remove; }

    // Looks. Setting the texture or the blend function fits premultiplied blending to the texture's kind of alpha.

    CCTexture2D* getTexture() const override;
    void setTexture(CCTexture2D* texture) override;
    ccBlendFunc getBlendFunc() const override { return m_blendFunc; }
    void setBlendFunc(const ccBlendFunc& blendFunc) override;
    bool isBlendAdditive() const { return m_blendFunc == kCCBlendFuncAdditive; }
    void setBlendAdditive(bool additive);
    bool getOpacityModifyRGB() const { return m_opacityModifyRGB; }
    void setOpacityModifyRGB(bool modify) override { m_opacityModifyRGB = modify; }

    // Batching

    CCParticleBatchNode* getBatchNode() const { return m_batchNode; }
    virtual void setBatchNode(CCParticleBatchNode* batchNode);
    /// Where the system's quads start in its batch node's atlas.
    unsigned getAtlasIndex() const { return m_atlasIndex; }
    void setAtlasIndex(unsigned index) { m_atlasIndex = index; }

    // The members of EmitterSettings, each of which can be set in either mode

    float getDuration() const { return m_settings.duration; }
    void setDuration(float value) { m_settings.duration = value; }
    float getEmissionRate() const { return m_settings.emissionRate; }
    void setEmissionRate(float value) { m_settings.emissionRate = value; }

    const CCPoint& getSourcePosition() const { return m_settings.source.value; }
    void setSourcePosition(const CCPoint& value) { m_settings.source.value = value; }
    const CCPoint& getPosVar() const { return m_settings.source.variance; }
    void setPosVar(const CCPoint& value) { m_settings.source.variance = value; }

    float getLife() const { return m_settings.life.value; }
    void setLife(float value) { m_settings.life.value = value; }
    float getLifeVar() const { return m_settings.life.variance; }
    void setLifeVar(float value) { m_settings.life.variance = value; }

    float getAngle() const { return m_settings.angle.value; }
    void setAngle(float value) { m_settings.angle.value = value; }
    float getAngleVar() const { return m_settings.angle.variance; }
    void setAngleVar(float value) { m_settings.angle.variance = value; }

    float getStartSize() const { return m_settings.startSize.value; }
    void setStartSize(float value) { m_settings.startSize.value = value; }
    float getStartSizeVar() const { return m_settings.startSize.variance; }
    void setStartSizeVar(float value) { m_settings.startSize.variance = value; }
    float getEndSize() const { return m_settings.endSize.value; }
    void setEndSize(float value) { m_settings.endSize.value = value; }
    float getEndSizeVar() const { return m_settings.endSize.variance; }
    void setEndSizeVar(float value) { m_settings.endSize.variance = value; }

    float getStartSpin() const { return m_settings.startSpin.value; }
    void setStartSpin(float value) { m_settings.startSpin.value = value; }
    float getStartSpinVar() const { return m_settings.startSpin.variance; }
    void setStartSpinVar(float value) { m_settings.startSpin.variance = value; }
    float getEndSpin() const { return m_settings.endSpin.value; }
    void setEndSpin(float value) { m_settings.endSpin.value = value; }
    float getEndSpinVar() const { return m_settings.endSpin.variance; }
    void setEndSpinVar(float value) { m_settings.endSpin.variance = value; }

    const ccColor4F& getStartColor() const { return m_settings.startColor.value; }
    void setStartColor(const ccColor4F& value) { m_settings.startColor.value = value; }
    const ccColor4F& getStartColorVar() const { return m_settings.startColor.variance; }
    void setStartColorVar(const ccColor4F& value) { m_settings.startColor.variance = value; }
    const ccColor4F& getEndColor() const { return m_settings.endColor.value; }
    void setEndColor(const ccColor4F& value) { m_settings.endColor.value = value; }
    const ccColor4F& getEndColorVar() const { return m_settings.endColor.variance; }
    void setEndColorVar(const ccColor4F& value) { m_settings.endColor.variance = value; }

    const CCPoint& getGravity() const { return m_settings.gravity; }
    void setGravity(const CCPoint& value) { m_settings.gravity = value; }
    float getSpeed() const { return m_settings.speed.value; }
    void setSpeed(float value) { m_settings.speed.value = value; }
    float getSpeedVar() const { return m_settings.speed.variance; }
    void setSpeedVar(float value) { m_settings.speed.variance = value; }
    float getRadialAccel() const { return m_settings.radialAccel.value; }
    void setRadialAccel(float value) { m_settings.radialAccel.value = value; }
    float getRadialAccelVar() const { return m_settings.radialAccel.variance; }
    void setRadialAccelVar(float value) { m_settings.radialAccel.variance = value; }
    float getTangentialAccel() const { return m_settings.tangentialAccel.value; }
    void setTangentialAccel(float value) { m_settings.tangentialAccel.value = value; }
    float getTangentialAccelVar() const { return m_settings.tangentialAccel.variance; }
    void setTangentialAccelVar(float value) { m_settings.tangentialAccel.variance = value; }
    bool getRotationIsDir() const { return m_settings.rotationIsDir; }
    void setRotationIsDir(bool value) { m_settings.rotationIsDir = value; }

    float getStartRadius() const { return m_settings.startRadius.value; }
    void setStartRadius(float value) { m_settings.startRadius.value = value; }
    float getStartRadiusVar() const { return m_settings.startRadius.variance; }
    void setStartRadiusVar(float value) { m_settings.startRadius.variance = value; }
    float getEndRadius() const { return m_settings.endRadius.value; }
    void setEndRadius(float value) { m_settings.endRadius.value = value; }
    float getEndRadiusVar() const { return m_settings.endRadius.variance; }
    void setEndRadiusVar(float value) { m_settings.endRadius.variance = value; }
    float getRotatePerSecond() const { return m_settings.rotatePerSecond.value; }
    void setRotatePerSecond(float value) { m_settings.rotatePerSecond.value = value; }
    float getRotatePerSecondVar() const { return m_settings.rotatePerSecond.variance; }
    void setRotatePerSecondVar(float value) { m_settings.rotatePerSecond.variance = value; }

protected:
    // For the class that draws.

    /// Provides that many quads, all empty. False leaves the total as it is.
    virtual bool allocateQuads(unsigned /*total*/) { return true; }
    /// Called for each living particle in turn, with the place to draw it at.
    virtual void updateQuadWithParticle(const tCCParticle& /*particle*/, const CCPoint& /*position*/) {}
    /// Called at the end of an update, unless the system is batched.
    virtual void uploadQuads() {}

    /// The particle that is being updated; afterwards, how many were.
    unsigned particleIndex() const { return m_particleIndex; }

    EmitterSettings m_settings;

private:
    bool readDescription(const CCDictionary& description, const std::string& folder, const std::string& fullPath);

    bool resize(unsigned total);
    void numberParticles();
    void refreshBlendFunc();

    CCPoint emitterPosition();
    void emit(float delta, const CCPoint& emitter);
    void spawnParticle(const CCPoint& emitter);
    void removeCurrentParticle();

    /// The living ones come first.
    std::vector<tCCParticle> m_particles;
    unsigned m_particleCount = 0;
    unsigned m_particleIndex = 0;

    bool m_active = true;
    float m_elapsed = 0;
    float m_emitCounter = 0;
    float m_timeScale = 1;
    int m_emitterMode = kCCParticleModeGravity;
    tCCPositionType m_positionType = kCCPositionTypeFree;
    bool m_autoRemoveOnFinish = false;

    Ref<CCTexture2D> m_texture;
    ccBlendFunc m_blendFunc;

    /// The batch node clears this before it dies.
    CCParticleBatchNode* m_batchNode = nullptr;
    unsigned m_atlasIndex = 0;
};

} // namespace curtain
