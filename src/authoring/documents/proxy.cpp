/*
 * Gives scripts their way into documents: it makes a reader with the shared loaders, loads a file
 * through it, names the class of a node and connects script handlers to it. The proxy keeps no
 * state of its own here, so the reader has to be passed back in for each load.
 */
#include "authoring/documents/proxy.h"

#include "authoring/documents/node_loader_library.h"
#include "authoring/documents/reader.h"
#include "scene/labels/label_bm_font.h"
#include "scene/labels/label_ttf.h"
#include "scene/menus/menu.h"
#include "scene/menus/menu_item_label.h"
#include "scene/menus/menu_item_sprite.h"
#include "scene/menus/menu_item_toggle.h"
#include "scene/particles/particle_system_quad.h"
#include "stage/layer_gradient.h"
#include "ui/controls/control_button.h"
#include "ui/controls/scale9_sprite.h"
#include "ui/views/scroll_view.h"

namespace curtain {

namespace {

// Also true for classes derived from T, which is why the order of the table below decides the
// result.
template <class T>
bool isA(const CCNode& node)
{
    return dynamic_cast<const T*>(&node) != nullptr;
}

/// A class comes before its bases.
constexpr std::pair<const char*, bool (*)(const CCNode&)> kNodeTypes[] = {
    {"CCLabelTTF", isA<CCLabelTTF>},
    {"CCLabelBMFont", isA<CCLabelBMFont>},
    {"CCSprite", isA<CCSprite>},
    {"CCControlButton", isA<CCControlButton>},
    {"CCLayerGradient", isA<CCLayerGradient>},
    {"CCLayerColor", isA<CCLayerColor>},
    {"CCScale9Sprite", isA<CCScale9Sprite>},
    {"CCMenu", isA<CCMenu>},
    {"CCMenuItemAtlasFont", isA<CCMenuItemAtlasFont>},
    {"CCMenuItemFont", isA<CCMenuItemFont>},
    {"CCMenuItemLabel", isA<CCMenuItemLabel>},
    {"CCMenuItemImage", isA<CCMenuItemImage>},
    {"CCMenuItemToggle", isA<CCMenuItemToggle>},
    {"CCMenuItemSprite", isA<CCMenuItemSprite>},
    {"CCMenuItem", isA<CCMenuItem>},
    {"CCScrollView", isA<CCScrollView>},
    {"CCLayer", isA<CCLayer>},
    {"CCParticleSystemQuad", isA<CCParticleSystemQuad>},
};

} // namespace

CCBReader* CCBProxy::createCCBReader() const
{
    return makeAutoreleased<CCBReader>(CCNodeLoaderLibrary::sharedLibrary());
}

CCNode* CCBProxy::readCCBFromFile(const std::string& file, CCBReader* reader, bool setOwner)
{
    return reader ? reader->load(file, setOwner ? this : nullptr) : nullptr;
}

const char* CCBProxy::getNodeTypeName(const CCNode* node) const
{
    if (!node)
        return nullptr;
    // The first match wins, so a class placed after one of its bases would never be reported. A
    // node that matches no row falls through to "CCNode".
    for (const auto& [name, matches] : kNodeTypes) {
        if (matches(*node))
            return name;
    }
    return "CCNode";
}

void CCBProxy::setCallback(CCNode* node, const ScriptHandler& handler, unsigned controlEvents) const
{
    // A menu item has a single click event, so the mask is ignored for it.
    if (auto* item = dynamic_cast<CCMenuItem*>(node)) {
        item->addNodeEventListener(MENU_ITEM_CLICKED_EVENT, handler);
    } else if (auto* control = dynamic_cast<CCControl*>(node)) {
        // Shifting left visits one event bit at a time, which relies on the two constants being
        // single bits. A mask with two bits in this range adds the handler twice, once for each
        // event, and a mask of 0 adds none.
        for (CCControlEvent event = CCControlEventTouchDown; event <= CCControlEventValueChanged; event <<= 1) {
            if (controlEvents & event)
                control->addHandleOfControlEvent(handler, event);
        }
    }
}

} // namespace curtain
