#pragma once

#include "base/color.h"
#include "stage/eagl_view.h"
#include "ui/text/line_editor.h"

namespace curtain {

class CCEditBox;
class CCLabelTTF;
class CCSprite;

/// The part of an edit box that a phone's own text field would play. It takes the keyboard, raises the events of
/// editing, and shows the text, the caret and an input method's composition with children of the box.
class EditBoxField final : public TextResponder {
public:
    /// The box owns the field.
    EditBoxField(CCEditBox& box, const CCSize& size);
    EditBoxField(const EditBoxField&) = delete;
    ~EditBoxField();

    /// Call `refresh` after changing it.
    LineEditor& editor() { return m_editor; }
    /// Brings what is shown in line with the text and with the size of the box.
    void refresh();

    void setFont(const std::string& name, int size);
    void setFontColor(const ccColor3B& color);
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const;
    void setPlaceholderFont(const std::string& name, int size);
    void setPlaceholderFontColor(const ccColor3B& color);

    bool isEditing() const { return m_editing; }
    void openKeyboard();
    /// Leaves the keyboard alone when another field has it.
    void closeKeyboard();

    void insertText(const std::string& text) override;
    void setMarkedText(const std::string& text) override;
    void pressEditKey(platform::EditKey key) override;
    void didResignFirstResponder() override;

private:
    bool hasKeyboard() const;
    void didEdit(bool changed);
    std::string shown(std::string_view text) const;
    float widthOf(std::string_view shownText) const;
    void showPart(CCLabelTTF& label, float from) const;
    void placeCaret(float compositionStart, float caret);

    CCEditBox& m_box;
    LineEditor m_editor;
    /// Shown at the caret, but no part of the text until the input method commits it.
    std::string m_composition;
    bool m_editing = false;
    /// How much of a long text lies left of the box, in points.
    float m_scroll = 0;

    Ref<CCLabelTTF> m_label;
    Ref<CCLabelTTF> m_placeholder;
    Ref<CCSprite> m_caret;
    Ref<CCSprite> m_underline;
};

} // namespace curtain
