#include "gfx/sprite_frame.h"
#include "scene/menus/menu.h"
#include "scene/menus/menu_item_label.h"
#include "scene/menus/menu_item_sprite.h"
#include "scene/menus/menu_item_toggle.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

/// Scripts can pass on a native handler, but nothing makes one for them.
struct NativeMenuHandler {
    SEL_MenuHandler handler;
};

void bindMenu(Module& lua)
{
    using T = CCMenu;
    lua.type<T, CCLayer>("CCMenu")
        .function<&T::create>("create")
        .function<&T::createWithArray>("createWithArray", nullable<1>)
        .function<&T::createWithItem>("createWithItem", nullable<1>)
        .method<&T::alignItemsVertically>("alignItemsVertically")
        .method<&T::alignItemsVerticallyWithPadding>("alignItemsVerticallyWithPadding")
        .method<&T::alignItemsHorizontally>("alignItemsHorizontally")
        .method<&T::alignItemsHorizontallyWithPadding>("alignItemsHorizontallyWithPadding")
        .method<&T::alignItemsInColumnsWithArray>("alignItemsInColumnsWithArray")
        .method<&T::alignItemsInRowsWithArray>("alignItemsInRowsWithArray")
        .method<&T::setOpacityModifyRGB>("setOpacityModifyRGB")
        .method<&T::isOpacityModifyRGB>("isOpacityModifyRGB")
        .method<&T::isEnabled>("isEnabled")
        .method<&T::setEnabled>("setEnabled");
}

void bindItem(Module& lua)
{
    using T = CCMenuItem;
    lua.opaque<NativeMenuHandler>("SEL_MenuHandler");
    lua.type<T, CCNode>("CCMenuItem")
        .function<&T::create>("create")
        .method<&T::rect>("rect")
        .method<&T::activate>("activate")
        .method<&T::selected>("selected")
        .method<&T::unselected>("unselected")
        .method<&T::isEnabled>("isEnabled")
        .method<&T::setEnabled>("setEnabled")
        .method<&T::isSelected>("isSelected");
}

CCMenuItemLabel* createWithHandler(CCNode* label, CCObject* target, NativeMenuHandler native)
{
    CCMenuItemLabel* item = CCMenuItemLabel::create(label);
    item->setMenuHandler(target, native.handler);
    return item;
}

void bindLabelItems(Module& lua)
{
    using T = CCMenuItemLabel;
    lua.type<T, CCMenuItem>("CCMenuItemLabel")
        .function<&T::create>("create", nullable<1>)
        .function<&createWithHandler>("create", nullable<1, 2>)
        .method<&T::getDisabledColor>("getDisabledColor")
        .method<&T::setDisabledColor>("setDisabledColor")
        .method<&T::getLabel>("getLabel")
        .method<&T::setLabel>("setLabel", nullable<1>)
        .method<&T::setString>("setString");
    lua.type<CCMenuItemAtlasFont, T>("CCMenuItemAtlasFont").function<&CCMenuItemAtlasFont::create>("create");

    using Font = CCMenuItemFont;
    lua.type<Font, T>("CCMenuItemFont")
        .function<&Font::setFontSize>("setFontSize")
        .function<&Font::fontSize>("fontSize")
        .function<&Font::setFontName>("setFontName")
        .function<&Font::fontName>("fontName")
        .function<&Font::create>("create")
        .method<&Font::setFontSizeObj>("setFontSizeObj")
        .method<&Font::fontSizeObj>("fontSizeObj")
        .method<&Font::setFontNameObj>("setFontNameObj")
        .method<&Font::fontNameObj>("fontNameObj");
}

void bindSpriteItems(Module& lua)
{
    using T = CCMenuItemSprite;
    lua.type<T, CCMenuItem>("CCMenuItemSprite")
        .function<&T::create>("create", nullable<1, 2, 3>, defaults(nullptr))
        .method<&T::getNormalImage>("getNormalImage")
        .method<&T::setNormalImage>("setNormalImage", nullable<1>)
        .method<&T::getSelectedImage>("getSelectedImage")
        .method<&T::setSelectedImage>("setSelectedImage", nullable<1>)
        .method<&T::getDisabledImage>("getDisabledImage")
        .method<&T::setDisabledImage>("setDisabledImage", nullable<1>);

    using Image = CCMenuItemImage;
    lua.type<Image, T>("CCMenuItemImage")
        .function<overload<>(&Image::create)>("create")
        .function<overload<const char*, const char*, const char*>(&Image::create)>("create", nullable<1, 2, 3>,
                                                                                   defaults(nullptr))
        .method<&Image::setNormalSpriteFrame>("setNormalSpriteFrame")
        .method<&Image::setSelectedSpriteFrame>("setSelectedSpriteFrame")
        .method<&Image::setDisabledSpriteFrame>("setDisabledSpriteFrame");
}

void bindToggle(Module& lua)
{
    using T = CCMenuItemToggle;
    lua.type<T, CCMenuItem>("CCMenuItemToggle")
        .function<&T::create>("create", nullable<1>, defaults(nullptr))
        .method<&T::getSelectedIndex>("getSelectedIndex")
        .method<&T::setSelectedIndex>("setSelectedIndex")
        .method<&T::getSubItems>("getSubItems")
        .method<&T::addSubItem>("addSubItem")
        .method<&T::selectedItem>("selectedItem");
}

} // namespace

void bindMenus(Module& lua)
{
    bindMenu(lua);
    bindItem(lua);
    bindLabelItems(lua);
    bindSpriteItems(lua);
    bindToggle(lua);
}

} // namespace curtain
