#pragma once

// What a widget tells the layout that it is in about where it wants to be.

#include "base/ref.h"

#include <string>
#include <vector>

namespace curtain::ui {

class Widget;

enum class LayoutParameterType : int { None, Linear, Relative };

/// Across the direction of a linear layout. A gravity along it has no effect.
enum class LinearGravity : int { None, Left, Top, Right, Bottom, CenterVertical, CenterHorizontal };

enum class RelativeAlign : int {
    None,
    // Inside the parent
    ParentTopLeft,
    ParentTopCenter,
    ParentTopRight,
    ParentLeftCenter,
    CenterInParent,
    ParentRightCenter,
    ParentLeftBottom,
    ParentBottomCenter,
    ParentRightBottom,
    // Beside a sibling
    AboveLeft,
    AboveCenter,
    AboveRight,
    LeftOfTop,
    LeftOfCenter,
    LeftOfBottom,
    RightOfTop,
    RightOfCenter,
    RightOfBottom,
    BelowLeft,
    BelowCenter,
    BelowRight,
};

/// The space that is kept free around a widget.
struct Margin {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Margin&) const = default;
};

/// Several widgets may share one. A change has their layouts run again.
class LayoutParameter : public CCObject {
public:
    static LayoutParameter* create() { return makeAutoreleased<LayoutParameter>(); }

    LayoutParameter() = default;

    virtual LayoutParameterType getLayoutType() const { return LayoutParameterType::None; }

    void setMargin(const Margin& margin) { change(m_margin, margin); }
    const Margin& getMargin() const { return m_margin; }

    void addUser(Widget& widget);

protected:
    LayoutParameter(const LayoutParameter& other);
    CCObject* copyInto() const override { return new LayoutParameter(*this); }

    template <class Value>
    void change(Value& field, const Value& value)
    {
        if (std::exchange(field, value) != value)
            tellUsers();
    }

private:
    void tellUsers() const;

    Margin m_margin;
    std::vector<Weak<Widget>> m_users;
};

class LinearLayoutParameter : public LayoutParameter {
public:
    static LinearLayoutParameter* create() { return makeAutoreleased<LinearLayoutParameter>(); }

    LayoutParameterType getLayoutType() const override { return LayoutParameterType::Linear; }

    void setGravity(LinearGravity gravity) { change(m_gravity, gravity); }
    LinearGravity getGravity() const { return m_gravity; }

protected:
    CCObject* copyInto() const override { return new LinearLayoutParameter(*this); }

private:
    LinearGravity m_gravity = LinearGravity::None;
};

class RelativeLayoutParameter : public LayoutParameter {
public:
    static RelativeLayoutParameter* create() { return makeAutoreleased<RelativeLayoutParameter>(); }

    LayoutParameterType getLayoutType() const override { return LayoutParameterType::Relative; }

    void setAlign(RelativeAlign align) { change(m_align, align); }
    RelativeAlign getAlign() const { return m_align; }

    /// The sibling to be placed beside: its relative name, or else its name as a widget.
    void setRelativeToWidgetName(const std::string& name) { change(m_relativeToWidgetName, name); }
    const std::string& getRelativeToWidgetName() const { return m_relativeToWidgetName; }

    void setRelativeName(const std::string& name) { change(m_relativeName, name); }
    const std::string& getRelativeName() const { return m_relativeName; }

protected:
    CCObject* copyInto() const override { return new RelativeLayoutParameter(*this); }

private:
    RelativeAlign m_align = RelativeAlign::None;
    std::string m_relativeToWidgetName;
    std::string m_relativeName;
};

} // namespace curtain::ui
