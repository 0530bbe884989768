#pragma once

#include "authoring/keyframes/keyframes.h"
#include "base/geometry.h"
#include "base/ref.h"

#include <string>

namespace curtain {

class CCNode;

namespace ui {
class JsonValue;
}

/// What a frame gives its property. Each property uses the member that suits it.
struct FrameValue {
    CCPoint numbers;
    ccColor4B color;
    int whole = 0;
    std::string text;
};

/// One row of the table of what timelines can change.
struct FrameProperty {
    /// Null when there is none of that name.
    static const FrameProperty* named(std::string_view name);

    std::string_view name;
    /// Otherwise the value steps from frame to frame.
    bool tweens;
    /// Throws ui::BadFile.
    FrameValue (*read)(const ui::JsonValue& value);
    /// Null for the event, which does nothing to the node.
    void (*set)(CCNode& node, const FrameValue& value);
};

/// A keyframe of one property of a node. It never changes, and it does not know its timeline.
class Frame : public CCObject {
public:
    Frame(const FrameProperty& property, int index, FrameValue value, keyframes::Ease ease);

    /// Throws ui::BadFile.
    static Ref<Frame> read(const FrameProperty& property, const ui::JsonValue& key);

    int getFrameIndex() const { return m_index; }
    bool isEvent() const { return !m_property.set; }
    /// The name that an event frame carries.
    const std::string& getEvent() const { return m_value.text; }

    bool tweensTo(const Frame& next) const { return m_property.tweens && &m_property == &next.m_property; }
    void apply(CCNode& node) const;
    /// For a frame that this one tweens to.
    void applyBetween(CCNode& node, const Frame& next, float progress) const;

protected:
    CCObject* copyInto() const override { return new Frame(*this); }

private:
    const FrameProperty& m_property;
    int m_index;
    FrameValue m_value;
    keyframes::Ease m_ease;
};

} // namespace curtain
