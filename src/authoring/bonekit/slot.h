#pragma once

#include "authoring/bonekit/animation_data.h"
#include "authoring/bonekit/db_object.h"
#include "authoring/bonekit/display_bridge.h"

namespace curtain::boneKit {

class Object;

/// A place on a bone that shows one of a list of displays. A display may be that of a child armature.
class Slot : public DBObject {
public:
    /// Without a bridge the slot makes its own.
    explicit Slot(DisplayBridge* bridge = nullptr);

    /// Among all slots of the armature. A change shows at the armature's next update.
    float getZOrder() const { return m_zOrder; }
    void setZOrder(float zOrder);
    /// For the armature: the slot's place in the order of drawing.
    void setRank(int rank);

    /// See blendModeNamed.
    const std::string& getBlendMode() const { return m_blendMode; }
    void setBlendMode(std::string mode);

    void setColor(const ccColor4B& color) { m_color = color; }

    // What is shown now. The setters replace it in the list, or the first of the list when nothing is shown. They
    // refuse what is shown elsewhere.
    Object* getDisplay() const;
    void setDisplay(Object* display);
    Armature* getChildArmature() const;
    void setChildArmature(Armature* child);

    /// For the factory, before the slot joins an armature. The display is the child armature's, if there is one.
    void appendDisplay(Object& display, Armature* child);
    /// A negative index shows nothing, and one past the end changes nothing.
    void changeDisplay(int index);

    void setVisible(bool visible) override;
    /// Says whether the slot's bone is visible.
    void updateVisible(bool boneVisible);

    /// Has the child armature play what the slot's own armature last played, if it has an animation of that name.
    void updateChildArmatureAnimation();

    void dispose() override;
    /// Also brings the display up to date.
    void update() override;
    int height() const override;

private:
    struct Display {
        Ref<Object> object{};
        Ref<CCNode> node{};
        Ref<Armature> armature{};
    };

    const Display* shown() const;
    void replace(Display display);
    static void letGo(Display display);
    void placeNodes();
    void moved() override;

    Ref<DisplayBridge> m_bridge;
    std::vector<Display> m_displays;
    int m_displayIndex = -1;
    float m_zOrder = 0;
    int m_rank = 0;
    std::string m_blendMode = "normal";
    ccColor4B m_color = kNoTint;
    bool m_boneVisible = true;
};

} // namespace curtain::boneKit
