#pragma once

#include "authoring/bonekit/db_transform.h"
#include "base/color.h"
#include "base/ref.h"
#include "gfx/gl.h"

#include <optional>
#include <string_view>
#include <vector>

namespace curtain {
class CCNode;
}

namespace curtain::boneKit {

enum class BlendMode { Normal, Add, Multiply, Screen };

/// Any name but "add", "multiply" and "screen" is normal.
BlendMode blendModeNamed(std::string_view name);

/// A slot's link to the scene graph. All of the slot's nodes stay in the armature's node, and all but one are hidden.
/// That way an animation never changes the tree, and so never runs a script's listeners.
class DisplayBridge : public CCObject {
public:
    struct Look {
        DBTransform transform;
        ccColor4B color;
        BlendMode blendMode;
        int zOrder;
    };

    /// Adds and removes children until the container, which may be null, has just these nodes from the bridge.
    /// Their listeners run meanwhile.
    void keep(CCNode* container, const std::vector<Ref<CCNode>>& nodes);
    bool keeps(const CCNode* node) const;

    /// Hides the other nodes; null hides all.
    void show(const CCNode* shown, const Look& look);

private:
    /// A colour and a blend mode are only set when they change, so scripts can give a node their own.
    struct Entry {
        Ref<CCNode> node;
        ccColor4B color{255, 255, 255, 255};
        BlendMode blendMode = BlendMode::Normal;
        ccBlendFunc normalBlendFunc{};
    };

    static void dress(Entry& entry, CCNode& container, const Look& look);
    static void setBlendMode(Entry& entry, BlendMode mode);

    Weak<CCNode> m_container;
    std::vector<Entry> m_entries;
};

} // namespace curtain::boneKit
