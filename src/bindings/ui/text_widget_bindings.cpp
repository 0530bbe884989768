/*
 * Registers the widgets that show or take text: three labels, a text field, and a rich text with
 * its elements. The binders are layered: bindDrawnWidget supplies the base, bindLabelWidget adds
 * what all labels and the field share, and bindSystemFontWidget adds font and alignment for Label
 * and TextField. Each layer returns the class object, so the caller goes on chaining its own
 * methods. Event and element kinds reach scripts as plain global numbers.
 */
#include "bindings/ui/widget_binding_tools.h"
#include "ui/widgets/rich_text.h"
#include "ui/widgets/text_field.h"

namespace curtain {

namespace {

using namespace ui;

// Holds what is common to atlas, bitmap font and system font labels. Setting the text is left out
// because the native names differ: LabelAtlas has setStringValue, the others setText. The
// `.template` keyword is needed since the class type depends on T.
template <class T>
ScriptClass<T> bindLabelWidget(Module& lua, const char* name)
{
    return bindDrawnWidget<T>(lua, name)
        .template method<&T::getStringValue>("getStringValue")
        .template method<&T::setAnchorPoint>("setAnchorPoint", constant<1>);
}

// T must have the whole set of font, area and alignment setters. The getters for area and
// alignment are not required here, so Label adds its own further down.
template <class T>
ScriptClass<T> bindSystemFontWidget(Module& lua, const char* name)
{
    return bindLabelWidget<T>(lua, name)
        .template method<&T::setText>("setText", nullable<1>, echoed<1>)
        .template method<&T::setFontSize>("setFontSize")
        .template method<&T::getFontSize>("getFontSize")
        .template method<&T::setFontName>("setFontName", nullable<1>, echoed<1>)
        .template method<&T::getFontName>("getFontName")
        .template method<&T::setTextAreaSize>("setTextAreaSize", constant<1>)
        .template method<&T::setTextHorizontalAlignment>("setTextHorizontalAlignment")
        .template method<&T::setTextVerticalAlignment>("setTextVerticalAlignment");
}

void bindLabelWidgets(Module& lua)
{
    bindSystemFontWidget<Label>(lua, "Label")
        .method<&Label::getStringLength>("getStringLength")
        .method<&Label::getTextAreaSize>("getTextAreaSize")
        .method<&Label::getTextHorizontalAlignment>("getTextHorizontalAlignment")
        .method<&Label::getTextVerticalAlignment>("getTextVerticalAlignment")
        .method<&Label::setTouchScaleChangeEnabled>("setTouchScaleChangeEnabled")
        .method<&Label::isTouchScaleChangeEnabled>("isTouchScaleChangeEnabled");

    // The atlas and bitmap font labels start from bindLabelWidget, as the font name, font size and
    // alignment entries of the next layer are not bound for them.
    bindLabelWidget<LabelAtlas>(lua, "LabelAtlas")
        .method<&LabelAtlas::setProperty>("setProperty", nullable<1, 2, 5>, echoed<1, 2, 5>)
        .method<&LabelAtlas::setStringValue>("setStringValue", nullable<1>, echoed<1>);

    bindLabelWidget<LabelBMFont>(lua, "LabelBMFont")
        .method<&LabelBMFont::setFntFile>("setFntFile", nullable<1>)
        .method<&LabelBMFont::setText>("setText", nullable<1>);
}

// Turns one native pair, isPending and setPending, into a getter and a setter per event. Event is
// a template parameter, so the lambdas capture nothing. The class object is taken by value, and
// entries added through the copy still land in the same script class.
template <TextFieldEventType Event>
void bindPendingFlag(ScriptClass<TextField> field, const char* getter, const char* setter)
{
    field.method(getter, [](TextField& self) { return self.isPending(Event); })
        .method(setter, [](TextField& self, bool pending) { self.setPending(Event, pending); });
}

void bindTextFieldWidget(Module& lua)
{
    // The position in this list decides the number: attach is 0, detach 1, insert 2 and delete 3.
    // The order has to match the native enumeration, because the listener's handler receives the
    // native event's number.
    bindSeries(lua,
               {"TEXTFIELD_EVENT_ATTACH_WITH_IME", "TEXTFIELD_EVENT_DETACH_WITH_IME", "TEXTFIELD_EVENT_INSERT_TEXT",
                "TEXTFIELD_EVENT_DELETE_BACKWARD"});

    using T = TextField;
    // Kept in a variable because the pending flags below are added by separate calls after the
    // chain.
    auto field = bindSystemFontWidget<T>(lua, "TextField");
    field.method<&T::setPlaceHolder>("setPlaceHolder", nullable<1>, echoed<1>)
        .method<&T::getPlaceHolder>("getPlaceHolder")
        .method<&T::setMaxLength>("setMaxLength")
        .method<&T::getMaxLength>("getMaxLength")
        .method<&T::setMaxLengthEnabled>("setMaxLengthEnabled")
        .method<&T::isMaxLengthEnabled>("isMaxLengthEnabled")
        .method<&T::setPasswordEnabled>("setPasswordEnabled")
        .method<&T::isPasswordEnabled>("isPasswordEnabled")
        .method<&T::setPasswordStyleText>("setPasswordStyleText", nullable<1>)
        .method<&T::getPasswordStyleText>("getPasswordStyleText")
        .method<&T::setTouchSize>("setTouchSize", constant<1>)
        .method<&T::getTouchSize>("getTouchSize")
        .method<&T::setTouchAreaEnabled>("setTouchAreaEnabled")
        .method<&T::hitTest>("hitTest", constant<1>)
        .method<&T::onTouchBegan>("onTouchBegan", nullable<1, 2>)
        .method<&T::didNotSelectSelf>("didNotSelectSelf")
        .method<&T::attachWithIME>("attachWithIME")
        .method<&T::onEnter>("onEnter")
        .method<&T::update>("update")
        .method<withHandler<&T::addEventListenerTextField>>("addEventListenerTextField", functionOnly<1>);
    // setAttachWithIME goes to setPending and does not call attachWithIME, which is bound above as
    // an operation of its own. The same split holds for the other three flags.
    bindPendingFlag<TextFieldEventType::AttachWithIME>(field, "getAttachWithIME", "setAttachWithIME");
    bindPendingFlag<TextFieldEventType::DetachWithIME>(field, "getDetachWithIME", "setDetachWithIME");
    bindPendingFlag<TextFieldEventType::InsertText>(field, "getInsertText", "setInsertText");
    bindPendingFlag<TextFieldEventType::DeleteBackward>(field, "getDeleteBackward", "setDeleteBackward");
}

// Works for element classes whose create and init have their arguments at the same positions,
// since both get the same options. Position 2 is constant in all of them. The nullable positions
// vary by class and so come in as a value: 4 and 5 for the text element, 4 for the image and the
// custom node.
template <class T>
void bindRichElement(Module& lua, const char* name, const binder::Option& nullables)
{
    lua.type<T, RichElement>(name)
        .template constructor<>()
        .destructor()
        .template function<&T::create>("create", constant<2>, nullables)
        .template method<&T::init>("init", constant<2>, nullables);
}

void bindRichText(Module& lua)
{
    // Gives RICH_TEXT 0, RICH_IMAGE 1 and RICH_CUSTOM 2, so a new kind belongs at the end unless
    // the native enumeration changes in the same way.
    bindSeries(lua, {"RICH_TEXT", "RICH_IMAGE", "RICH_CUSTOM"});
    lua.type<RichElement, CCObject>("RichElement")
        .constructor<>()
        .destructor()
        .method<&RichElement::init>("init", constant<2>);
    bindRichElement<RichElementText>(lua, "RichElementText", nullable<4, 5>);
    bindRichElement<RichElementImage>(lua, "RichElementImage", nullable<4>);
    bindRichElement<RichElementCustomNode>(lua, "RichElementCustomNode", nullable<4>);

    using T = RichText;
    // Starts from bindCreatable and not from bindDrawnWidget, so getContentSize is bound here by
    // hand, and getDescription and getVirtualRenderer are not added for this class. removeElement
    // has two forms under one name, one taking the element and one taking an int.
    bindCreatable<T, Widget>(lua, "RichText")
        .method<&T::insertElement>("insertElement", nullable<1>)
        .method<&T::pushBackElement>("pushBackElement", nullable<1>)
        .method<overload<RichElement*>(&T::removeElement)>("removeElement", nullable<1>)
        .method<overload<int>(&T::removeElement)>("removeElement")
        .method<&T::setVerticalSpace>("setVerticalSpace")
        .method<&T::formatText>("formatText")
        .method<&T::setAnchorPoint>("setAnchorPoint", constant<1>)
        .method<&T::getContentSize>("getContentSize", constant<0>, view)
        .method<&T::ignoreContentAdaptWithSize>("ignoreContentAdaptWithSize")
        .method<&T::visit>("visit");
}

} // namespace

void bindTextWidgets(Module& lua)
{
    bindLabelWidgets(lua);
    bindTextFieldWidget(lua);
    bindRichText(lua);
}

} // namespace curtain
