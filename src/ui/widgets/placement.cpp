/*
 * Places widgets in a column, in a row or relative to each other. All three pick a Side for each
 * axis and a reference box, from which startOf works out the coordinate. In a column or row the
 * reference is the edge of the widget before; in a relative layout it is the whole room or a named
 * sibling, which has to be placed first. The y axis points up, so a column starts at the room's
 * height and works down.
 */
#include "ui/widgets/placement.h"

#include <unordered_map>

namespace curtain::ui {

namespace {

/// Where along one axis a widget goes, with regard to a box. Low is left or bottom.
enum class Side { OutsideLow, Low, Center, High, OutsideHigh };

struct Sides {
    Side x;
    Side y;
};

/// A box along one axis, and the margins at its two ends.
struct Span {
    float start;
    float length;
    float lowMargin;
    float highMargin;
};

// Outside, the margins of both boxes add up: a span of length 20 with a high margin of 5, put
// before one that starts at 100 with a low margin of 3, starts at 100 - 3 - 5 - 20 = 72. Inside,
// only its own margin counts, and centring ignores margins altogether.
float startOf(const Span& own, Side side, const Span& other)
{
    const float end = other.start + other.length;
    switch (side) {
    case Side::OutsideLow:
        return other.start - other.lowMargin - own.highMargin - own.length;
    case Side::Low:
        return other.start + own.lowMargin;
    case Side::High:
        return end - own.highMargin - own.length;
    case Side::OutsideHigh:
        return end + other.highMargin + own.lowMargin;
    default:
        return other.start + (other.length - own.length) / 2;
    }
}

struct Box {
    CCRect rect;
    Margin margin;

    Span across() const { return {rect.origin.x, rect.size.width, margin.left, margin.right}; }
    Span up() const { return {rect.origin.y, rect.size.height, margin.bottom, margin.top}; }
};

// The rectangle is the widget's present one, so a widget serves as a reference only once it has
// been placed.
Box boxOf(const Widget& widget, const LayoutParameter* parameter)
{
    return {widget.boxInParent(), parameter ? parameter->getMargin() : Margin()};
}

void place(Widget& widget, const LayoutParameter* parameter, Sides sides, const Box& other)
{
    const Box own = boxOf(widget, parameter);
    widget.moveBoxTo({startOf(own.across(), sides.x, other.across()), startOf(own.up(), sides.y, other.up())});
}

// A gravity meant for the other axis, such as Top in a column, matches none of the three and falls
// back to the last argument.
Side sideFor(const LinearLayoutParameter* parameter, LinearGravity low, LinearGravity center, LinearGravity high,
             Side otherwise)
{
    const LinearGravity gravity = parameter ? parameter->getGravity() : LinearGravity::None;
    return gravity == low ? Side::Low : gravity == center ? Side::Center : gravity == high ? Side::High : otherwise;
}

/// Nothing for no alignment, and for a number that is none.
std::optional<Sides> sidesFor(const RelativeLayoutParameter* parameter)
{
    using enum Side;
    // By RelativeAlign, from 1.
    // clang-format off
    static constexpr Sides kSides[] = {
        {Low, High}, {Center, High}, {High, High},
        {Low, Center}, {Center, Center}, {High, Center},
        {Low, Low}, {Center, Low}, {High, Low},
        {Low, OutsideHigh}, {Center, OutsideHigh}, {High, OutsideHigh},
        {OutsideLow, High}, {OutsideLow, Center}, {OutsideLow, Low},
        {OutsideHigh, High}, {OutsideHigh, Center}, {OutsideHigh, Low},
        {Low, OutsideLow}, {Center, OutsideLow}, {High, OutsideLow},
    };
    // clang-format on
    const std::size_t index = (parameter ? static_cast<std::size_t>(parameter->getAlign()) : 0) - 1;
    // Without a parameter, or with alignment 0, the index wraps to the largest number and fails
    // the comparison. Alignment 1 is the first entry and 21 the last.
    return index < std::size(kSides) ? std::optional(kSides[index]) : std::nullopt;
}

std::unordered_map<std::string, Widget*> byName(const Widget::Widgets& widgets)
{
    // emplace keeps the first entry for a key, so a relative name beats a widget's plain name, and
    // the earlier of two equal names wins.
    std::unordered_map<std::string, Widget*> names;
    for (Widget* widget : widgets) {
        if (const auto* parameter = widget->relativeParameter())
            names.emplace(parameter->getRelativeName(), widget);
    }
    for (Widget* widget : widgets)
        names.emplace(widget->getName(), widget);
    names.erase("");
    return names;
}

} // namespace

void placeInColumn(const Widget::Widgets& widgets, const CCSize& room)
{
    using enum LinearGravity;
    // An edge of no height at the top of the room. In a room 200 high, a widget 50 high with a top
    // margin of 10 lands at 140, and the edge moves down to there. Its width stays the room's, so
    // that gravity is measured across the whole room.
    Box taken{{0, room.height, room.width, 0}};
    for (Widget* widget : widgets) {
        const auto* parameter = widget->linearParameter();
        const Side side = sideFor(parameter, Left, CenterHorizontal, Right, Side::Low);
        place(*widget, parameter, {side, Side::OutsideLow}, taken);
        taken.rect.origin.y = widget->getBottomInParent();
        taken.margin = boxOf(*widget, parameter).margin;
    }
}

void placeInRow(const Widget::Widgets& widgets, const CCSize& room)
{
    using enum LinearGravity;
    // The same edge, upright at the left. Its width stays 0, so the next widget starts at the
    // right side of the one before plus both margins.
    Box taken{{0, 0, 0, room.height}};
    for (Widget* widget : widgets) {
        const auto* parameter = widget->linearParameter();
        const Side side = sideFor(parameter, Bottom, CenterVertical, Top, Side::High);
        place(*widget, parameter, {Side::OutsideHigh, side}, taken);
        taken.rect.origin.x = widget->getRightInParent();
        taken.margin = boxOf(*widget, parameter).margin;
    }
}

void placeRelatively(const Widget::Widgets& widgets, const CCSize& room)
{
    const auto names = byName(widgets);
    std::vector<Widget*> placed;
    std::unordered_map<const Widget*, std::vector<Widget*>> waitingFor;

    for (Widget* widget : widgets) {
        const auto* parameter = widget->relativeParameter();
        const std::optional<Sides> sides = sidesFor(parameter);
        // The alignments before AboveLeft are relative to the room and need no sibling.
        if (sides && parameter->getAlign() < RelativeAlign::AboveLeft) {
            place(*widget, parameter, *sides, {{CCPointZero, room}});
        } else if (sides && names.contains(parameter->getRelativeToWidgetName())) {
            waitingFor[names.at(parameter->getRelativeToWidgetName())].push_back(widget);
            continue;
        }
        // A widget without an alignment, or whose sibling is not found, stays where it is but
        // still counts as placed, so that others can line up with it.
        placed.push_back(widget);
    }

    // Each placed widget releases those that wait for it, so the order of the list does not
    // matter: if C waits for B and B for A, they are placed as A, B, C. Widgets that wait for each
    // other are never released and keep their positions.
    while (!placed.empty()) {
        const Widget* sibling = placed.back();
        placed.pop_back();
        for (Widget* widget : waitingFor[sibling]) {
            const auto* parameter = widget->relativeParameter();
            // sidesFor has a value here, since only widgets with an alignment were made to wait.
            place(*widget, parameter, *sidesFor(parameter), boxOf(*sibling, sibling->relativeParameter()));
            placed.push_back(widget);
        }
    }
}

} // namespace curtain::ui
