// The loaders of the node classes that the editor offers.

#include "authoring/documents/file.h"
#include "authoring/documents/node_loader.h"
#include "authoring/documents/node_loader_library.h"
#include "base/boxed.h"
#include "scene/labels/label_bm_font.h"
#include "scene/labels/label_ttf.h"
#include "scene/menus/menu.h"
#include "scene/menus/menu_item_sprite.h"
#include "scene/particles/particle_system_quad.h"
#include "stage/layer_gradient.h"
#include "ui/controls/control_button.h"
#include "ui/controls/scale9_sprite.h"
#include "ui/views/scroll_view.h"

namespace curtain {

namespace {

using enum PropertyType;

/// Stands between a loader and its base, and makes nodes of the class T.
template <class Node, class Base = CCNodeLoader>
struct LoaderOf : Base {
    using T = Node;

    CCNode* newNode() const override { return T::create(); }

    void acceptColorAndBlending()
    {
        this->accept(Color, "color", &T::setColor);
        this->accept(Byte, "opacity", &T::setOpacity);
        this->accept(BlendFunc, "blendFunc", &T::setBlendFunc);
    }

    /// For a setter that takes an enumeration.
    template <class Owner, class Enum>
    void acceptChoice(const std::string& name, void (Owner::*set)(Enum))
    {
        this->template accept<T, int>(Choice, name, [set](T& node, int choice) { (node.*set)(Enum(choice)); });
    }
};

struct CCLayerLoader : LoaderOf<CCLayer> {
    CCLayerLoader()
    {
        accept(Flag, "isTouchEnabled", &T::setTouchEnabled);
        accept(Flag, "isAccelerometerEnabled", &T::setAccelerometerEnabled);
        ignore(Flag, "isMouseEnabled");
        ignore(Flag, "isKeyboardEnabled");
    }
};

struct CCLayerColorLoader : LoaderOf<CCLayerColor, CCLayerLoader> {
    CCLayerColorLoader() { acceptColorAndBlending(); }
};

struct CCLayerGradientLoader : LoaderOf<CCLayerGradient, CCLayerLoader> {
    CCLayerGradientLoader()
    {
        accept(Color, "startColor", &T::setStartColor);
        accept(Color, "endColor", &T::setEndColor);
        accept(Byte, "startOpacity", &T::setStartOpacity);
        accept(Byte, "endOpacity", &T::setEndOpacity);
        accept(BlendFunc, "blendFunc", &T::setBlendFunc);
        accept(Point, "vector", &T::setVector);
    }
};

using CCMenuLoader = LoaderOf<CCMenu, CCLayerLoader>;

struct CCMenuItemLoader : LoaderOf<CCMenuItem> {
    CCMenuItemLoader()
    {
        accept<T, MenuHandlerData>(MenuHandler, "block", [](T& item, const MenuHandlerData& data) {
            item.setMenuHandler(data.target, data.handler);
        });
        accept(Flag, "isEnabled", &T::setEnabled);
    }
};

struct CCMenuItemImageLoader : LoaderOf<CCMenuItemImage, CCMenuItemLoader> {
    CCMenuItemImageLoader()
    {
        accept(SpriteFrame, "normalSpriteFrame", &T::setNormalSpriteFrame);
        accept(SpriteFrame, "selectedSpriteFrame", &T::setSelectedSpriteFrame);
        accept(SpriteFrame, "disabledSpriteFrame", &T::setDisabledSpriteFrame);
    }
};

struct CCSpriteLoader : LoaderOf<CCSprite> {
    CCSpriteLoader()
    {
        acceptColorAndBlending();
        accept(SpriteFrame, "displayFrame", &T::setDisplayFrame);
        accept(Flip, "flip", &T::setFlipX, &T::setFlipY);
    }
};

struct CCLabelBMFontLoader : LoaderOf<CCLabelBMFont> {
    CCLabelBMFontLoader()
    {
        acceptColorAndBlending();
        accept(FontFile, "fntFile", &T::setFntFile);
        accept(Text, "string", &CCLabelProtocol::setString);
    }
};

struct CCLabelTTFLoader : LoaderOf<CCLabelTTF> {
    CCLabelTTFLoader()
    {
        acceptColorAndBlending();
        ignore(Color);
        accept(FontName, "fontName", &T::setFontName);
        accept(Text, "string", &T::setString);
        accept(ScaledFloat, "fontSize", &T::setFontSize);
        acceptChoice("horizontalAlignment", &T::setHorizontalAlignment);
        acceptChoice("verticalAlignment", &T::setVerticalAlignment);
        accept(Size, "dimensions", &T::setDimensions);
    }
};

struct CCScale9SpriteLoader : LoaderOf<CCScale9Sprite> {
    CCScale9SpriteLoader()
    {
        accept(SpriteFrame, "spriteFrame", &T::setSpriteFrame);
        accept(Color, "color", &T::setColor);
        accept(Byte, "opacity", &T::setOpacity);
        ignore(BlendFunc, "blendFunc");
        ignore(Size, "contentSize");
        accept(Size, "preferedSize", &T::setPreferredSize);
        accept(Float, "insetLeft", &T::setInsetLeft);
        accept(Float, "insetTop", &T::setInsetTop);
        accept(Float, "insetRight", &T::setInsetRight);
        accept(Float, "insetBottom", &T::setInsetBottom);
    }
};

struct CCScrollViewLoader : LoaderOf<CCScrollView> {
    CCScrollViewLoader()
    {
        accept(Size, "contentSize", &T::setViewSize);
        accept(Flag, "clipsToBounds", &T::setClippingToBounds);
        accept(Flag, "bounces", &T::setBounceable);
        accept<T, CCNode*>(SubFile, "container", [](T& view, CCNode* container) {
            view.setContainer(container);
            view.updateInset();
        });
        accept<T, float>(Float, "scale", [](T& view, float scale) { view.setScale(scale); });
        acceptChoice("direction", &T::setDirection);
    }
};

struct CCBFileLoader : LoaderOf<CCBFile> {
    CCBFileLoader() { accept(SubFile, "ccbFile", &T::setEmbeddedNode); }
};

struct CCControlLoader : CCNodeLoader {
    CCControlLoader()
    {
        using T = CCControl;
        accept(Flag, "enabled", &T::setEnabled);
        accept(Flag, "selected", &T::setSelected);
        accept<T, ControlHandlerData>(ControlHandler, "ccControl", [](T& control, const ControlHandlerData& data) {
            control.addTargetForControlEvents(data.target, data.handler, data.events);
        });
    }
};

struct CCControlButtonLoader : LoaderOf<CCControlButton, CCControlLoader> {
    CCControlButtonLoader()
    {
        accept(Flag, "zoomOnTouchDown", &T::setZoomOnTouchDown);
        accept(Point, "labelAnchorPoint", &T::setLabelAnchorPoint);
        accept(Size, "preferedSize", &T::setPreferredSize);
        acceptByState<std::string>(String, "title", [](T& button, const std::string& title, CCControlState state) {
            button.setTitleForState(CCString::create(title), state);
        });
        acceptByState<std::string>(FontName, "titleTTF", &T::setTitleTTFForState);
        acceptByState<float>(ScaledFloat, "titleTTFSize", &T::setTitleTTFSizeForState);
        acceptByState<ccColor3B>(Color, "titleColor", &T::setTitleColorForState);
        acceptByState<CCSpriteFrame*>(SpriteFrame, "backgroundSpriteFrame", &T::setBackgroundSpriteFrameForState);
    }

    template <class Value, class Set>
    void acceptByState(PropertyType type, const std::string& name, Set set)
    {
        static constexpr std::pair<const char*, CCControlState> kSuffixes[] = {
            {"|1", CCControlStateNormal}, {"|2", CCControlStateHighlighted}, {"|3", CCControlStateDisabled}};
        for (const auto& suffix : kSuffixes) {
            accept<T, Value>(type, name + suffix.first, [set, state = suffix.second](T& button, const Value& value) {
                std::invoke(set, button, value, state);
            });
        }
    }
};

struct CCParticleSystemQuadLoader : LoaderOf<CCParticleSystemQuad> {
    CCParticleSystemQuadLoader()
    {
        accept(Choice, "emitterMode", &T::setEmitterMode);
        accept(Point, "posVar", &T::setPosVar);
        accept(Point, "gravity", &T::setGravity);
        accept(Float, "emissionRate", &T::setEmissionRate);
        accept(Float, "duration", &T::setDuration);
        accept<T, int>(Integer, "totalParticles",
                       [](T& system, int total) { system.setTotalParticles(std::max(total, 0)); });
        accept(FloatRange, "life", &T::setLife, &T::setLifeVar);
        accept(FloatRange, "startSize", &T::setStartSize, &T::setStartSizeVar);
        accept(FloatRange, "endSize", &T::setEndSize, &T::setEndSizeVar);
        accept(FloatRange, "startSpin", &T::setStartSpin, &T::setStartSpinVar);
        accept(FloatRange, "endSpin", &T::setEndSpin, &T::setEndSpinVar);
        accept(FloatRange, "angle", &T::setAngle, &T::setAngleVar);
        accept(FloatRange, "speed", &T::setSpeed, &T::setSpeedVar);
        accept(FloatRange, "tangentialAccel", &T::setTangentialAccel, &T::setTangentialAccelVar);
        accept(FloatRange, "radialAccel", &T::setRadialAccel, &T::setRadialAccelVar);
        accept(FloatRange, "startRadius", &T::setStartRadius, &T::setStartRadiusVar);
        accept(FloatRange, "endRadius", &T::setEndRadius, &T::setEndRadiusVar);
        accept(FloatRange, "rotatePerSecond", &T::setRotatePerSecond, &T::setRotatePerSecondVar);
        accept(ColorRange, "startColor", &T::setStartColor, &T::setStartColorVar);
        accept(ColorRange, "endColor", &T::setEndColor, &T::setEndColorVar);
        accept(Texture, "texture", &T::setTexture);
        accept(BlendFunc, "blendFunc", &T::setBlendFunc);
    }
};

} // namespace

void CCNodeLoaderLibrary::registerDefaultLoaders()
{
    registerLoader("CCNode", makeRef<CCNodeLoader>());
    registerLoader("CCLayer", makeRef<CCLayerLoader>());
    registerLoader("CCLayerColor", makeRef<CCLayerColorLoader>());
    registerLoader("CCLayerGradient", makeRef<CCLayerGradientLoader>());
    registerLoader("CCSprite", makeRef<CCSpriteLoader>());
    registerLoader("CCLabelBMFont", makeRef<CCLabelBMFontLoader>());
    registerLoader("CCLabelTTF", makeRef<CCLabelTTFLoader>());
    registerLoader("CCScale9Sprite", makeRef<CCScale9SpriteLoader>());
    registerLoader("CCScrollView", makeRef<CCScrollViewLoader>());
    registerLoader("CCBFile", makeRef<CCBFileLoader>());
    registerLoader("CCMenu", makeRef<CCMenuLoader>());
    registerLoader("CCMenuItemImage", makeRef<CCMenuItemImageLoader>());
    registerLoader("CCControlButton", makeRef<CCControlButtonLoader>());
    registerLoader("CCParticleSystemQuad", makeRef<CCParticleSystemQuadLoader>());
}

} // namespace curtain
