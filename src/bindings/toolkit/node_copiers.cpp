// UIUtil's copying: which properties go from one node to another, class by class.

#include "bindings/toolkit/ui_util.h"
#include "scene/labels/label_bm_font.h"
#include "scene/labels/label_ttf.h"
#include "scene/particles/particle_system_quad.h"
#include "stage/layer.h"
#include "ui/controls/control_button.h"
#include "ui/controls/scale9_sprite.h"

#include <algorithm>

namespace curtain {

namespace {

void copyPlacement(CCNode& to, const CCNode& from)
{
    to.setPosition(from.getPosition());
    to.setContentSize(from.getContentSize());
    to.setAnchorPoint(from.getAnchorPoint());
    to.setScaleX(from.getScaleX());
    to.setScaleY(from.getScaleY());
    to.setRotation(from.getRotation());
    to.setVisible(from.isVisible());
    to.setVertexZ(from.getVertexZ());
    to.setSkewX(from.getSkewX());
    to.setSkewY(from.getSkewY());
    to.setOrderOfArrival(from.getOrderOfArrival());
    to.setIgnoreAnchorPointForPosition(from.isIgnoreAnchorPointForPosition());
    to.setServerStateFlags(from.getServerStateFlags());
}

void copyTint(CCNode& to, const CCNode& from)
{
    to.setOpacity(from.getOpacity());
    to.setColor(from.getColor());
}

void copyProperties(CCNode& to, const CCNode& from)
{
    copyPlacement(to, from);
}

void copyProperties(CCLabelTTF& to, const CCLabelTTF& from)
{
    to.setFontName(from.getFontName());
    to.setFontSize(from.getFontSize());
    to.setOpacity(from.getOpacity());
    to.setDimensions(from.getDimensions());
    to.setHorizontalAlignment(from.getHorizontalAlignment());
    to.setVerticalAlignment(from.getVerticalAlignment());
    copyPlacement(to, from);
}

void copyProperties(CCLabelBMFont& to, const CCLabelBMFont& from)
{
    to.setFntFile(from.getFntFile());
    copyTint(to, from);
    to.setBlendFunc(from.getBlendFunc());
    copyPlacement(to, from);
}

void copyProperties(CCSprite& to, const CCSprite& from)
{
    to.setDisplayFrame(from.displayFrame());
    copyTint(to, from);
    to.setFlipX(from.isFlipX());
    to.setFlipY(from.isFlipY());
    to.setBlendFunc(from.getBlendFunc());
    copyPlacement(to, from);
}

void copyProperties(CCScale9Sprite& to, const CCScale9Sprite& from)
{
    // First, because new insets reset the preferred size.
    to.setCapInsets(from.getCapInsets());
    to.setPreferredSize(from.getPreferredSize());
    copyTint(to, from);
    copyPlacement(to, from);
}

void copyProperties(CCControlButton& to, const CCControlButton& from)
{
    copyPlacement(to, from);
    for (const CCControlState state : {CCControlStateNormal, CCControlStateHighlighted, CCControlStateDisabled}) {
        to.setTitleForState(from.getTitleForState(state), state);
        to.setTitleColorForState(from.getTitleColorForState(state), state);
    }
    to.setEnabled(from.isEnabled());
    to.setSelected(from.isSelected());
    // Needlessly switching the highlight off would make a disabled button look normal.
    if (to.isHighlighted() || from.isHighlighted())
        to.setHighlighted(from.isHighlighted());
    to.setAdjustBackgroundImage(from.doesAdjustBackgroundImage());
    to.setPreferredSize(from.getPreferredSize());
    to.setZoomOnTouchDown(from.getZoomOnTouchDown());
    to.setOpacityModifyRGB(from.isOpacityModifyRGB());
    copyTint(to, from);
}

void copyEmission(CCParticleSystem& to, const CCParticleSystem& from)
{
    to.setDuration(from.getDuration());
    to.setEmissionRate(from.getEmissionRate());
    to.setSourcePosition(from.getSourcePosition());
    to.setPosVar(from.getPosVar());
    to.setLife(from.getLife());
    to.setLifeVar(from.getLifeVar());
    to.setAngle(from.getAngle());
    to.setAngleVar(from.getAngleVar());
}

void copyRadiusMode(CCParticleSystem& to, const CCParticleSystem& from)
{
    to.setStartRadius(from.getStartRadius());
    to.setStartRadiusVar(from.getStartRadiusVar());
    to.setEndRadius(from.getEndRadius());
    to.setEndRadiusVar(from.getEndRadiusVar());
    to.setRotatePerSecond(from.getRotatePerSecond());
    to.setRotatePerSecondVar(from.getRotatePerSecondVar());
}

void copyGravityMode(CCParticleSystem& to, const CCParticleSystem& from)
{
    to.setTangentialAccel(from.getTangentialAccel());
    to.setTangentialAccelVar(from.getTangentialAccelVar());
    to.setGravity(from.getGravity());
    to.setSpeed(from.getSpeed());
    to.setSpeedVar(from.getSpeedVar());
    to.setRadialAccel(from.getRadialAccel());
    to.setRadialAccelVar(from.getRadialAccelVar());
}

void copyAgeing(CCParticleSystem& to, const CCParticleSystem& from)
{
    to.setStartSize(from.getStartSize());
    to.setStartSizeVar(from.getStartSizeVar());
    to.setEndSize(from.getEndSize());
    to.setEndSizeVar(from.getEndSizeVar());
    to.setStartColor(from.getStartColor());
    to.setStartColorVar(from.getStartColorVar());
    to.setEndColor(from.getEndColor());
    to.setEndColorVar(from.getEndColorVar());
    to.setStartSpin(from.getStartSpin());
    to.setStartSpinVar(from.getStartSpinVar());
    to.setEndSpin(from.getEndSpin());
    to.setEndSpinVar(from.getEndSpinVar());
}

void copyProperties(CCParticleSystem& to, const CCParticleSystem& from)
{
    to.setEmitterMode(from.getEmitterMode());
    to.setBatchNode(from.getBatchNode());
    copyEmission(to, from);
    if (from.getEmitterMode() == kCCParticleModeRadius)
        copyRadiusMode(to, from);
    else if (from.getEmitterMode() == kCCParticleModeGravity)
        copyGravityMode(to, from);
    copyAgeing(to, from);
    to.setTotalParticles(from.getTotalParticles());
    to.setTexture(from.getTexture());
    to.setBlendFunc(from.getBlendFunc());
    to.setOpacityModifyRGB(from.getOpacityModifyRGB());
    to.setPositionType(from.getPositionType());
    to.setAutoRemoveOnFinish(from.isAutoRemoveOnFinish());
    copyPlacement(to, from);
}

template <class T>
void copyAs(CCNode* target, const CCNode* source)
{
    auto* to = dynamic_cast<T*>(target);
    const auto* from = dynamic_cast<const T*>(source);
    if (to && from && to != from)
        copyProperties(*to, *from);
}

/// Null when the source is no T.
template <class T>
CCNode* cloneAs(const CCNode* source)
{
    T* clone = dynamic_cast<const T*>(source) ? T::create() : nullptr;
    copyAs<T>(clone, source);
    return clone;
}

/// A class comes before its bases.
constexpr CCNode* (*kCloners[])(const CCNode*) = {
    cloneAs<CCLabelTTF>, cloneAs<CCLabelBMFont>,  cloneAs<CCParticleSystemQuad>,
    cloneAs<CCSprite>,   cloneAs<CCScale9Sprite>, cloneAs<CCControlButton>,
    cloneAs<CCNode>,
};

struct Copier {
    std::string_view className;
    void (*copy)(CCNode* target, const CCNode* source);
};

constexpr Copier kCopiers[] = {
    {"CCScale9Sprite", copyAs<CCScale9Sprite>},     {"CCSprite", copyAs<CCSprite>},
    {"CCLabelBMFont", copyAs<CCLabelBMFont>},       {"CCLabelTTF", copyAs<CCLabelTTF>},
    {"CCParticleSystem", copyAs<CCParticleSystem>}, {"CCParticleSystemQuad", copyAs<CCParticleSystemQuad>},
    {"CCControlButton", copyAs<CCControlButton>},   {"CCLayer", copyAs<CCLayer>},
};

} // namespace

CCNode* UIUtil::copyNode(CCNode* node, bool recursive)
{
    if (!node)
        return nullptr;
    CCNode* copy = nullptr;
    for (const auto* cloner = kCloners; !copy; ++cloner)
        copy = (*cloner)(node);

    // A button makes its own children.
    if (recursive && !dynamic_cast<CCControlButton*>(copy)) {
        for (CCNode* child : node->children())
            copy->addChild(copyNode(child, true));
    }
    return copy;
}

void UIUtil::duplicate(CCNode* target, CCNode* source, std::string_view className)
{
    const auto* found = std::ranges::find(kCopiers, className, &Copier::className);
    (found == std::end(kCopiers) ? copyAs<CCNode> : found->copy)(target, source);
}

} // namespace curtain
