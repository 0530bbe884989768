/*
 * Runs a push button whose title, title colour, label and background are each kept by state, with
 * Normal as the fallback. Setters change these tables and, where the present state is concerned,
 * call `relayout`, which picks the current parts, fits the background to the title and takes the
 * size of both. `installParts` makes labels and backgrounds children of the button and removes
 * those no longer used. The touch methods first update the highlight and then send the matching
 * control event.
 */
#include "ui/controls/control_button.h"

#include "base/boxed.h"
#include "base/dictionary.h"
#include "base/log.h"
#include "scene/actions/transform_actions.h"
#include "scene/labels/label_bm_font.h"
#include "scene/labels/label_ttf.h"
#include "ui/controls/control_utils.h"
#include "ui/controls/scale9_sprite.h"

#include <algorithm>
#include <functional>

namespace curtain {

namespace {

// The tag lets a new zoom find and stop the last one. The value is too large for an int, so the
// cast makes its turn to a negative number explicit.
constexpr int kZoomActionTag = static_cast<int>(0xCCCB0001);
constexpr float kZoomDuration = 0.05f;
constexpr float kZoomedScale = 1.1f;
constexpr float kDefaultFontSize = 12;
constexpr int kBackgroundZOrder = 0;
constexpr int kLabelZOrder = 1;

// Tries the state, then Normal, then the fallback. With entries for Normal and Highlighted, a
// request for Disabled gives the one for Normal.
template <class Value>
Value lookUp(const std::map<CCControlState, Value>& table, CCControlState state, const Value& fallback = {})
{
    for (const CCControlState key : {state, CCControlStateNormal}) {
        if (const auto found = table.find(key); found != table.end())
            return found->second;
    }
    return fallback;
}

/// The entries of a table by state that are a T, and an Also too. The others are logged and left out.
template <class T, class Also = T>
std::map<CCControlState, Ref<T>> entriesOf(const CCDictionary* table, const char* kind)
{
    std::map<CCControlState, Ref<T>> entries;
    // A null table counts as empty, so a table setter that is given null clears its table.
    if (!table)
        return entries;
    for (const CCDictElement& entry : *table) {
        T* value = dynamic_cast<T*>(entry.getObject());
        // A text names no state.
        if (value && dynamic_cast<Also*>(value) && entry.getStrKey().empty())
            entries[static_cast<CCControlState>(entry.getIntKey())] = value;
        else
            CCEngineLog("CCControlButton: the entry {} of a table by state is no {}", entry.keyText(), kind);
    }
    return entries;
}

// `Box` wraps values that are no objects, such as colours, so that a dictionary can hold them. The
// dictionary is a new one: changing its entries has no effect on the button until it is set again.
template <class Value, class Box = std::identity>
CCDictionary* tableOf(const std::map<CCControlState, Value>& entries, Box box = {})
{
    CCDictionary* table = CCDictionary::create();
    for (const auto& [state, value] : entries)
        table->setObject(box(value), state);
    return table;
}

CCLabelProtocol* asLabel(CCNode* node)
{
    return dynamic_cast<CCLabelProtocol*>(node);
}

// A missing part counts as an empty box at the origin, which spares `relayout` the null checks
// when it measures.
CCRect boxOf(CCNode* part)
{
    return part ? part->boundingBox() : CCRectZero;
}

} // namespace

CCControlButton* CCControlButton::create()
{
    return createWith(&CCControlButton::init);
}

CCControlButton* CCControlButton::create(CCNode* label, CCScale9Sprite* background)
{
    return createWith(&CCControlButton::initWithLabelAndBackground, label, background);
}

CCControlButton* CCControlButton::create(const std::string& title, const std::string& fontName, float fontSize)
{
    return createWith(&CCControlButton::initWithTitle, title, fontName, fontSize);
}

CCControlButton* CCControlButton::create(CCScale9Sprite* background)
{
    return createWith(&CCControlButton::initWithBackground, background);
}

// Even a plain button gets a label and a background for Normal, on which the other states fall
// back.
bool CCControlButton::init()
{
    return initWithTitle("", "Helvetica", kDefaultFontSize);
}

bool CCControlButton::initWithTitle(const std::string& title, const std::string& fontName, float fontSize)
{
    return initWithLabelAndBackground(CCLabelTTF::create(title, fontName, fontSize), CCScale9Sprite::create());
}

bool CCControlButton::initWithBackground(CCScale9Sprite* background)
{
    return initWithLabelAndBackground(CCLabelTTF::create("", "Arial", 30), background);
}

bool CCControlButton::initWithLabelAndBackground(CCNode* label, CCScale9Sprite* background)
{
    // Checked before the base is set up, so a null or a node that is no label fails with nothing
    // changed.
    if (!asLabel(label) || !CCControl::init())
        return false;
    setTouchEnabled(true);
    setAnchorPoint({0.5f, 0.5f});
    setOpacityModifyRGB(true);

    // The label's own text and colour become the entries for Normal, because `chooseParts` writes
    // the tables' values into the label. Without the colour entry it would turn white.
    setTitleForState(CCString::create(asLabel(label)->getString()), CCControlStateNormal);
    setTitleColorForState(label->getColor(), CCControlStateNormal);
    setTitleLabelForState(label, CCControlStateNormal);
    if (background)
        setBackgroundSpriteForState(background, CCControlStateNormal);
    // Until now each `relayout` has returned at once, whether it came from the base `init` or from
    // the setters above. This one is the first to do its work, with all the parts in place.
    m_initialized = true;
    relayout();
    return true;
}

CCString* CCControlButton::getCurrentTitle() const
{
    return m_currentTitle;
}

CCScale9Sprite* CCControlButton::getBackgroundSprite() const
{
    return m_background;
}

void CCControlButton::setBackgroundSprite(CCScale9Sprite* sprite)
{
    m_background = sprite;
}

// Size

void CCControlButton::setAdjustBackgroundImage(bool adjust)
{
    m_adjustsBackground = adjust;
    relayout();
}

void CCControlButton::setPreferredSize(const CCSize& size)
{
    // A real size turns off the fitting to the title, and CCSizeZero turns it on again. In that
    // case the backgrounds keep their last preferred size, which `backgroundSize` doesn't read
    // while it fits. The last call also does the layout, so the backgrounds must have their size
    // before it.
    m_preferredSize = size;
    sizeBackgrounds();
    setAdjustBackgroundImage(size == CCSizeZero);
}

void CCControlButton::sizeBackgrounds()
{
    if (m_preferredSize == CCSizeZero)
        return;
    for (const auto& [state, background] : m_backgrounds)
        background->setPreferredSize(m_preferredSize);
}

void CCControlButton::setMargins(int horizontal, int vertical)
{
    m_horizontalMargin = horizontal;
    m_verticalMargin = vertical;
    relayout();
}

void CCControlButton::setLabelAnchorPoint(const CCPoint& anchor)
{
    // Remembered as well as applied, since `chooseParts` gives it to whichever label comes on
    // show.
    m_labelAnchorPoint = anchor;
    if (m_titleLabel)
        m_titleLabel->setAnchorPoint(anchor);
}

// By state

void CCControlButton::setTitleForState(CCString* title, CCControlState state)
{
    // Null removes the entry, so the state uses the title of Normal again. If that is missing too,
    // the label keeps the text it has.
    if (title)
        m_titles[state] = title;
    else
        m_titles.erase(state);
    relayoutIfIn(state);
}

CCString* CCControlButton::getTitleForState(CCControlState state) const
{
    // The caller gets a plain pointer, and it is the table that keeps the title alive.
    return lookUp(m_titles, state);
}

std::string CCControlButton::titleText(CCControlState state) const
{
    const CCString* title = getTitleForState(state);
    return title ? title->text() : "";
}

void CCControlButton::setTitleColorForState(const ccColor3B& color, CCControlState state)
{
    m_titleColors[state] = color;
    relayoutIfIn(state);
}

ccColor3B CCControlButton::getTitleColorForState(CCControlState state) const
{
    return lookUp(m_titleColors, state, ccWHITE);
}

/// The caller holds the button, since the nodes that come and go may have listeners.
template <class Part>
bool CCControlButton::installPart(ByState<Ref<Part>>& parts, Part* part, CCControlState state, int zOrder)
{
    // Asked here although `installParts` asks again: there a refused part is merely left out, and
    // the state would lose the part it has now.
    if (!mayTake(part))
        return false;
    // Goes through a changed copy of the whole table, so that a replaced node stays a child while
    // another state uses it. If A serves Normal and Highlighted and B is given for Highlighted, B
    // is added and A stays.
    ByState<Ref<Part>> taken = parts;
    taken[state] = part;
    installParts(parts, std::move(taken), zOrder);
    return true;
}

/// The parts that are not taken again leave the button. One node may serve several states.
template <class Part>
void CCControlButton::installParts(ByState<Ref<Part>>& parts, ByState<Ref<Part>> taken, int zOrder)
{
    const auto holds = [](const ByState<Ref<Part>>& table, const Part* part) {
        return std::ranges::any_of(table, [&](const auto& entry) { return entry.second == part; });
    };
    // Must come before the removals below: a node that the button already has passes because it is
    // a child, and would no longer be one after them.
    std::erase_if(taken, [&](const auto& entry) { return !mayTake(entry.second); });
    // The new table is in place before any child goes or comes, so callbacks of those nodes
    // already see it. `old` keeps the departing nodes alive until the end.
    const ByState<Ref<Part>> old = std::exchange(parts, std::move(taken));
    for (const auto& [state, part] : old) {
        if (!holds(parts, part))
            removeChild(part, true);
    }
    for (const auto& [state, part] : parts) {
        if (!holds(old, part))
            takePart(part, zOrder);
    }
}

// A node that is already a child of this button passes, which lets one label or background be
// given to a second state.
bool CCControlButton::mayTake(const CCNode* part) const
{
    if (hasChild(part) || canAddChild(part))
        return true;
    CCEngineLog("CCControlButton: a title or background must be a node without a parent");
    return false;
}

void CCControlButton::takePart(CCNode* part, int zOrder)
{
    // A part that isn't the current one starts hidden, and `relayout` shows it once its state has
    // chosen it. The anchor in the middle makes `centerParts` truly centre it; a label's anchor is
    // replaced by `m_labelAnchorPoint` when it is chosen.
    part->setVisible(part == m_titleLabel.get() || part == m_background.get());
    part->setAnchorPoint({0.5f, 0.5f});
    addChild(part, zOrder);
}

void CCControlButton::setTitleLabelForState(CCNode* label, CCControlState state)
{
    const Ref<CCNode> self = this;
    if (!asLabel(label))
        CCEngineLog("CCControlButton: a title must be a label");
    else if (installPart(m_labels, label, state, kLabelZOrder))
        relayoutIfIn(state);
}

CCNode* CCControlButton::getTitleLabelForState(CCControlState state) const
{
    return lookUp(m_labels, state);
}

void CCControlButton::setTitleTTFForState(const std::string& fontName, CCControlState state)
{
    // This is a new label in the default size of 12, so a size for the state has to be set after
    // the font, not before.
    setTitleLabelForState(CCLabelTTF::create(titleText(state), fontName, kDefaultFontSize), state);
}

std::string CCControlButton::getTitleTTFForState(CCControlState state) const
{
    const auto* label = dynamic_cast<CCLabelTTF*>(getTitleLabelForState(state));
    return label ? label->getFontName() : "";
}

void CCControlButton::setTitleTTFSizeForState(float size, CCControlState state)
{
    // The lookup falls back, so for a state without a label of its own this resizes the label of
    // Normal. Labels of another kind are left alone.
    if (auto* label = dynamic_cast<CCLabelTTF*>(getTitleLabelForState(state)))
        label->setFontSize(size);
}

float CCControlButton::getTitleTTFSizeForState(CCControlState state) const
{
    const auto* label = dynamic_cast<CCLabelTTF*>(getTitleLabelForState(state));
    return label ? label->getFontSize() : 0;
}

void CCControlButton::setTitleBMFontForState(const std::string& fntFile, CCControlState state)
{
    setTitleLabelForState(CCLabelBMFont::create(titleText(state), fntFile), state);
}

std::string CCControlButton::getTitleBMFontForState(CCControlState state) const
{
    // The name is empty when the state shows a label of another kind or none.
    const auto* label = dynamic_cast<CCLabelBMFont*>(getTitleLabelForState(state));
    return label ? label->getFntFile() : "";
}

void CCControlButton::setBackgroundSpriteForState(CCScale9Sprite* sprite, CCControlState state)
{
    // The sprite is held too, since callbacks during the installation might drop it from the table
    // and it is used again below.
    const Ref<CCNode> held[] = {this, sprite};
    if (!installPart(m_backgrounds, sprite, state, kBackgroundZOrder))
        return;
    // `sizeBackgrounds` reached only the sprites present when the size was set, so a later one
    // gets it here.
    if (m_preferredSize != CCSizeZero)
        sprite->setPreferredSize(m_preferredSize);
    relayoutIfIn(state);
}

void CCControlButton::setBackgroundSpriteFrameForState(CCSpriteFrame* frame, CCControlState state)
{
    setBackgroundSpriteForState(CCScale9Sprite::createWithSpriteFrame(frame), state);
}

CCScale9Sprite* CCControlButton::getBackgroundSpriteForState(CCControlState state) const
{
    return lookUp(m_backgrounds, state);
}

// Tables by state

/// Callers give a shown object as a Ref, so that a new object at the address of a freed one is not taken for it.
template <class Shown, class Change>
void CCControlButton::relayoutIfChanges(Shown shown, Change change)
{
    // Compares what the present state shows, fallback included. For a button in Normal, a new
    // entry for Highlighted costs no layout; for a disabled one without its own entry, a new entry
    // for Normal does.
    const auto before = shown();
    change();
    if (shown() != before)
        relayout();
}

CCDictionary* CCControlButton::getTitleTable() const
{
    return tableOf(m_titles);
}

void CCControlButton::setTitleTable(CCDictionary* titles)
{
    relayoutIfChanges([&] { return Ref<CCString>(getTitleForState(m_state)); },
                      [&] { m_titles = entriesOf<CCString>(titles, "title"); });
}

CCDictionary* CCControlButton::getTitleColorTable() const
{
    return tableOf(m_titleColors, [](const ccColor3B& color) { return CCColor3bObject::create(color); });
}

void CCControlButton::setTitleColorTable(CCDictionary* colors)
{
    relayoutIfChanges([&] { return getTitleColorForState(m_state); },
                      [&] {
                          // The table holds plain colours, so the boxed ones are unpacked one by
                          // one. If Normal gets none, a state without its own colour shows white.
                          m_titleColors.clear();
                          for (const auto& [state, color] : entriesOf<CCColor3bObject>(colors, "colour"))
                              m_titleColors[state] = color->getValue();
                      });
}

CCDictionary* CCControlButton::getTitleLabelTable() const
{
    return tableOf(m_labels);
}

void CCControlButton::setTitleLabelTable(CCDictionary* labels)
{
    const Ref<CCNode> self = this;
    relayoutIfChanges(
        [&] { return Ref<CCNode>(getTitleLabelForState(m_state)); },
        [&] { installParts(m_labels, entriesOf<CCNode, CCLabelProtocol>(labels, "label"), kLabelZOrder); });
}

CCDictionary* CCControlButton::getBackgroundSpriteTable() const
{
    return tableOf(m_backgrounds);
}

void CCControlButton::setBackgroundSpriteTable(CCDictionary* sprites)
{
    const Ref<CCNode> self = this;
    relayoutIfChanges([&] { return Ref<CCScale9Sprite>(getBackgroundSpriteForState(m_state)); },
                      [&] {
                          installParts(m_backgrounds, entriesOf<CCScale9Sprite>(sprites, "background"),
                                       kBackgroundZOrder);
                          // Done before the layout that may follow, which reads the preferred size
                          // from the new sprite.
                          sizeBackgrounds();
                      });
}

// Layout

void CCControlButton::relayoutIfIn(CCControlState state)
{
    if (state == m_state)
        relayout();
}

void CCControlButton::relayout()
{
    if (!m_initialized)
        return;
    // The old parts are hidden while the button still knows them as current. After `chooseParts`
    // the members may point to others, and the old ones would stay on show.
    showParts(false);
    chooseParts();
    centerParts();
    // The title's box gives the size of the background, and both boxes together that of the
    // button. While fitting, a title of 40 by 20 with margins of 8 and 4 gives a background of 56
    // by 28, and with unscaled parts centred on one point the button has that size too.
    if (m_background)
        m_background->setContentSize(backgroundSize(boxOf(m_titleLabel).size));
    setContentSize(CCControlUtils::CCRectUnion(boxOf(m_titleLabel), boxOf(m_background)).size);
    // Once more, because the new content size has moved the middle.
    centerParts();
    showParts(true);
}

void CCControlButton::chooseParts()
{
    m_currentTitle = getTitleForState(m_state);
    m_currentTitleColor = getTitleColorForState(m_state);
    m_titleLabel = getTitleLabelForState(m_state);
    m_background = getBackgroundSpriteForState(m_state);
    // Both ways into `m_labels` admit labels only, which the unchecked use of `asLabel` below
    // relies on.
    if (!m_titleLabel)
        return;
    // Text and colour are written at each choice, since one label may serve several states that
    // differ in them.
    if (m_currentTitle)
        asLabel(m_titleLabel)->setString(m_currentTitle->text());
    m_titleLabel->setColor(m_currentTitleColor);
    m_titleLabel->setAnchorPoint(m_labelAnchorPoint);
}

CCSize CCControlButton::backgroundSize(const CCSize& titleSize) const
{
    if (m_adjustsBackground)
        return titleSize + CCSize(m_horizontalMargin, m_verticalMargin) * 2;
    const auto [width, height] = m_background->getPreferredSize();
    // Each side follows the title on its own when the sprite has no preference for it: a preferred
    // 120 by 0 with a title of 40 by 20 gives 120 by 20.
    return {width <= 0 ? titleSize.width : width, height <= 0 ? titleSize.height : height};
}

void CCControlButton::centerParts()
{
    if (m_titleLabel)
        m_titleLabel->setPosition(contentCenter(*this));
    if (m_background)
        m_background->setPosition(contentCenter(*this));
}

void CCControlButton::showParts(bool visible)
{
    if (m_titleLabel)
        m_titleLabel->setVisible(visible);
    if (m_background)
        m_background->setVisible(visible);
}

// The control

void CCControlButton::setHighlighted(bool highlighted)
{
    // Set before the base is called, because that lays the button out by `m_state`.
    m_state = highlighted ? CCControlStateHighlighted : CCControlStateNormal;
    CCControl::setHighlighted(highlighted);

    // The last zoom goes first, so that no two work on the scale at once. The next one starts from
    // the scale reached so far, and a quick tap doesn't jump.
    stopActionByTag(kZoomActionTag);
    if (!m_zoomsOnTouchDown)
        return;
    // A selected or disabled button doesn't grow, but is still brought back to its normal scale.
    const bool zoomed = highlighted && isEnabled() && !isSelected();
    CCAction* zoom = CCScaleTo::create(kZoomDuration, zoomed ? kZoomedScale : 1);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

void CCControlButton::setColor(const ccColor3B& color)
{
    CCControl::setColor(color);
    // Written to the backgrounds of all states, so that one which comes on show later has the
    // colour as well.
    for (const auto& [state, background] : m_backgrounds)
        background->setColor(color);
}

void CCControlButton::setOpacity(std::uint8_t opacity)
{
    CCControl::setOpacity(opacity);
    for (const auto& [state, background] : m_backgrounds)
        background->setOpacity(opacity);
}

void CCControlButton::setPushed(bool pushed)
{
    // Stays on for the whole gesture, while the highlight goes off and on as the finger leaves and
    // comes back. `ccTouchMoved` needs the two apart.
    m_pushed = pushed;
    setHighlighted(pushed);
}

bool CCControlButton::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    // After a refusal `TouchRouter` doesn't record the button, so no moves and no end follow for
    // this finger.
    if (!acceptsTouch(touch) || !hasVisibleParents())
        return false;
    // Highlighted first, so that listeners find the button pushed. Sending comes last in each
    // touch method, because a listener may release the button.
    setPushed(true);
    sendActionsForControlEvents(CCControlEventTouchDown);
    return true;
}

void CCControlButton::ccTouchMoved(CCTouch* touch, CCEvent*)
{
    // If the button is disabled or selected in the middle of a gesture, `inside` is forced to
    // false: the highlight goes off, and no drag event is sent.
    const bool tracking = isEnabled() && m_pushed && !isSelected();
    const bool inside = tracking && isTouchInside(touch);
    // The highlight remembers where the finger was at the last move. Leaving the button gives
    // DragExit and further moves outside DragOutside; coming back gives DragEnter and then
    // DragInside.
    const bool crossed = inside != isHighlighted();
    if (crossed)
        setHighlighted(inside);
    if (!tracking)
        return;
    if (inside)
        sendActionsForControlEvents(crossed ? CCControlEventTouchDragEnter : CCControlEventTouchDragInside);
    else
        sendActionsForControlEvents(crossed ? CCControlEventTouchDragExit : CCControlEventTouchDragOutside);
}

void CCControlButton::ccTouchEnded(CCTouch* touch, CCEvent*)
{
    // Must come before the event: it sets the state to Normal, and would undo the change if a
    // listener had just disabled the button.
    setPushed(false);
    sendActionsForControlEvents(isTouchInside(touch) ? CCControlEventTouchUpInside : CCControlEventTouchUpOutside);
}

void CCControlButton::ccTouchCancelled(CCTouch*, CCEvent*)
{
    // The event may be null here, as `TouchRouter::cancelAll` passes none. The place of the finger
    // doesn't matter for a cancellation.
    setPushed(false);
    sendActionsForControlEvents(CCControlEventTouchCancel);
}

} // namespace curtain
