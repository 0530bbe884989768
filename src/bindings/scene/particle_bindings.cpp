#include "base/dictionary.h"
#include "gfx/sprite_frame.h"
#include "gfx/texture.h"
#include "scene/particles/particle_batch_node.h"
#include "scene/particles/particle_presets.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

void bindBatchNode(Module& lua)
{
    using T = CCParticleBatchNode;
    lua.type<T, CCNode>("CCParticleBatchNode")
        .function<&T::createWithTexture>("createWithTexture", nullable<1>, defaults(kCCParticleDefaultCapacity))
        .function<&T::create>("create", nullable<1>, defaults(kCCParticleDefaultCapacity))
        .method<&T::insertChild>("insertChild", nullable<1>)
        .method<&T::disableParticle>("disableParticle")
        .method<&T::getTexture>("getTexture")
        .method<&T::setTexture>("setTexture", nullable<1>)
        .method<&T::getBlendFunc>("getBlendFunc")
        .method<&T::setBlendFunc>("setBlendFunc");
}

void bindConstants(Module& lua)
{
    lua.constant("kCCParticleDurationInfinity", kCCParticleDurationInfinity)
        .constant("kCCParticleStartSizeEqualToEndSize", kCCParticleStartSizeEqualToEndSize)
        .constant("kCCParticleStartRadiusEqualToEndRadius", kCCParticleStartRadiusEqualToEndRadius)
        .constant("kParticleStartSizeEqualToEndSize", kCCParticleStartSizeEqualToEndSize)
        .constant("kParticleDurationInfinity", kCCParticleDurationInfinity)
        .constant("kCCParticleModeGravity", kCCParticleModeGravity)
        .constant("kCCParticleModeRadius", kCCParticleModeRadius)
        .constant("kCCPositionTypeFree", kCCPositionTypeFree)
        .constant("kCCPositionTypeRelative", kCCPositionTypeRelative)
        .constant("kCCPositionTypeGrouped", kCCPositionTypeGrouped);
}

void bindSystem(Module& lua)
{
    using T = CCParticleSystem;
    const auto initWithDictionary = [](T& self, CCDictionary* description) {
        return self.initWithDictionary(description);
    };
    lua.type<T, CCNode>("CCParticleSystem")
        .method<&T::init>("init")
        .method<&T::initWithTotalParticles>("initWithTotalParticles")
        .method<&T::initWithFile>("initWithFile", nullable<1>)
        .method<&T::initWithDictionary>("initWithDictionary", nullable<1, 2>)
        .method("initWithDictionary", initWithDictionary, nullable<1>)
        .method<&T::addParticle>("addParticle")
        .method<&T::stopSystem>("stopSystem")
        .method<&T::resetSystem>("resetSystem")
        .method<&T::isActive>("isActive")
        .method<&T::isFull>("isFull")
        .method<&T::updateWithNoTime>("updateWithNoTime")
        .method<&T::getParticleCount>("getParticleCount")
        .method<&T::getTotalParticles>("getTotalParticles")
        .method<&T::setTotalParticles>("setTotalParticles")
        .method<&T::getEmitterMode>("getEmitterMode")
        .method<&T::setEmitterMode>("setEmitterMode")
        .method("getPositionType", [](T& self) { return static_cast<unsigned>(self.getPositionType()); })
        .method<&T::setPositionType>("setPositionType")
        .method<&T::isAutoRemoveOnFinish>("isAutoRemoveOnFinish")
        .method<&T::setAutoRemoveOnFinish>("setAutoRemoveOnFinish")
        .method<&T::getTexture>("getTexture")
        .method<&T::setTexture>("setTexture", nullable<1>)
        .method<&T::getBlendFunc>("getBlendFunc")
        .method<&T::setBlendFunc>("setBlendFunc")
        .method<&T::isBlendAdditive>("isBlendAdditive")
        .method<&T::setBlendAdditive>("setBlendAdditive")
        .method<&T::getOpacityModifyRGB>("getOpacityModifyRGB")
        .method<&T::setOpacityModifyRGB>("setOpacityModifyRGB")
        .method<&T::getBatchNode>("getBatchNode")
        .method<&T::getAtlasIndex>("getAtlasIndex");
}

void bindEmitterSettings(Module& lua)
{
    using T = CCParticleSystem;
    lua.extend<T>()
        .method<&T::getDuration>("getDuration")
        .method<&T::setDuration>("setDuration")
        .method<&T::getEmissionRate>("getEmissionRate")
        .method<&T::setEmissionRate>("setEmissionRate")
        .method<&T::getSourcePosition>("getSourcePosition")
        .method<&T::setSourcePosition>("setSourcePosition")
        .method<&T::getPosVar>("getPosVar")
        .method<&T::setPosVar>("setPosVar")
        .method<&T::getLife>("getLife")
        .method<&T::setLife>("setLife")
        .method<&T::getLifeVar>("getLifeVar")
        .method<&T::setLifeVar>("setLifeVar")
        .method<&T::getAngle>("getAngle")
        .method<&T::setAngle>("setAngle")
        .method<&T::getAngleVar>("getAngleVar")
        .method<&T::setAngleVar>("setAngleVar")
        .method<&T::getStartSize>("getStartSize")
        .method<&T::setStartSize>("setStartSize")
        .method<&T::getStartSizeVar>("getStartSizeVar")
        .method<&T::setStartSizeVar>("setStartSizeVar")
        .method<&T::getEndSize>("getEndSize")
        .method<&T::setEndSize>("setEndSize")
        .method<&T::getEndSizeVar>("getEndSizeVar")
        .method<&T::setEndSizeVar>("setEndSizeVar")
        .method<&T::getStartSpin>("getStartSpin")
        .method<&T::setStartSpin>("setStartSpin")
        .method<&T::getStartSpinVar>("getStartSpinVar")
        .method<&T::setStartSpinVar>("setStartSpinVar")
        .method<&T::getEndSpin>("getEndSpin")
        .method<&T::setEndSpin>("setEndSpin")
        .method<&T::getEndSpinVar>("getEndSpinVar")
        .method<&T::setEndSpinVar>("setEndSpinVar")
        .method<&T::getStartColor>("getStartColor")
        .method<&T::setStartColor>("setStartColor")
        .method<&T::getStartColorVar>("getStartColorVar")
        .method<&T::setStartColorVar>("setStartColorVar")
        .method<&T::getEndColor>("getEndColor")
        .method<&T::setEndColor>("setEndColor")
        .method<&T::getEndColorVar>("getEndColorVar")
        .method<&T::setEndColorVar>("setEndColorVar")
        .method<&T::getGravity>("getGravity")
        .method<&T::setGravity>("setGravity")
        .method<&T::getSpeed>("getSpeed")
        .method<&T::setSpeed>("setSpeed")
        .method<&T::getSpeedVar>("getSpeedVar")
        .method<&T::setSpeedVar>("setSpeedVar")
        .method<&T::getRadialAccel>("getRadialAccel")
        .method<&T::setRadialAccel>("setRadialAccel")
        .method<&T::getRadialAccelVar>("getRadialAccelVar")
        .method<&T::setRadialAccelVar>("setRadialAccelVar")
        .method<&T::getTangentialAccel>("getTangentialAccel")
        .method<&T::setTangentialAccel>("setTangentialAccel")
        .method<&T::getTangentialAccelVar>("getTangentialAccelVar")
        .method<&T::setTangentialAccelVar>("setTangentialAccelVar")
        .method<&T::getRotationIsDir>("getRotationIsDir")
        .method<&T::setRotationIsDir>("setRotationIsDir")
        .method<&T::getStartRadius>("getStartRadius")
        .method<&T::setStartRadius>("setStartRadius")
        .method<&T::getStartRadiusVar>("getStartRadiusVar")
        .method<&T::setStartRadiusVar>("setStartRadiusVar")
        .method<&T::getEndRadius>("getEndRadius")
        .method<&T::setEndRadius>("setEndRadius")
        .method<&T::getEndRadiusVar>("getEndRadiusVar")
        .method<&T::setEndRadiusVar>("setEndRadiusVar")
        .method<&T::getRotatePerSecond>("getRotatePerSecond")
        .method<&T::setRotatePerSecond>("setRotatePerSecond")
        .method<&T::getRotatePerSecondVar>("getRotatePerSecondVar")
        .method<&T::setRotatePerSecondVar>("setRotatePerSecondVar");
}

void bindQuadSystem(Module& lua)
{
    using T = CCParticleSystemQuad;
    lua.opaque<tCCParticle>("tCCParticle");
    lua.type<T, CCParticleSystem>("CCParticleSystemQuad")
        .constructor<>()
        .destructor()
        .function<overload<>(&T::create)>("create")
        .function<overload<const std::string&>(&T::create)>("create", nullable<1>)
        .function<&T::createWithTotalParticles>("createWithTotalParticles")
        .method<&T::initWithTotalParticles>("initWithTotalParticles")
        .method<&T::setTotalParticles>("setTotalParticles")
        .method<&T::setTexture>("setTexture", nullable<1>)
        .method<&T::setTextureWithRect>("setTextureWithRect", nullable<1>, constant<2>)
        .method<&T::setDisplayFrame>("setDisplayFrame", nullable<1>)
        .method<&T::initTexCoordsWithRect>("initTexCoordsWithRect")
        .method<&T::setBatchNode>("setBatchNode", nullable<1>)
        // Two names without work: the atlas keeps its own indices, and no script can get hold of a particle.
        .method("initIndices", [](T&) {})
        .method(
            "updateQuadWithParticle", [](T&, tCCParticle*, const CCPoint&) {}, nullable<1>, constant<2>);
}

template <class T>
void bindPreset(Module& lua, const char* name)
{
    lua.type<T, CCParticleSystemQuad>(name)
        .template function<&T::create>("create")
        .template function<&T::createWithTotalParticles>("createWithTotalParticles");
}

} // namespace

void bindParticles(Module& lua)
{
    bindBatchNode(lua);
    bindConstants(lua);
    bindSystem(lua);
    bindEmitterSettings(lua);
    bindQuadSystem(lua);

    bindPreset<CCParticleFire>(lua, "CCParticleFire");
    bindPreset<CCParticleFireworks>(lua, "CCParticleFireworks");
    bindPreset<CCParticleSun>(lua, "CCParticleSun");
    bindPreset<CCParticleGalaxy>(lua, "CCParticleGalaxy");
    bindPreset<CCParticleFlower>(lua, "CCParticleFlower");
    bindPreset<CCParticleMeteor>(lua, "CCParticleMeteor");
    bindPreset<CCParticleSpiral>(lua, "CCParticleSpiral");
    bindPreset<CCParticleExplosion>(lua, "CCParticleExplosion");
    bindPreset<CCParticleSmoke>(lua, "CCParticleSmoke");
    bindPreset<CCParticleSnow>(lua, "CCParticleSnow");
    bindPreset<CCParticleRain>(lua, "CCParticleRain");
}

} // namespace curtain
