#pragma once

#include "ui/widgets/skin.h"

namespace curtain::ui {

/// What the widgets that are one picture have in common.
class PictureWidget : public Widget {
public:
    CCNode* getVirtualRenderer() override { return m_skin->renderer(); }

    void loadTexture(const std::string& name, TextureType type);
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const override { return m_skin->isScale9Enabled(); }
    void setCapInsets(const CCRect& insets) { m_skin->setCapInsets(insets); }

protected:
    PictureWidget();

    void copyPicture(const PictureWidget& model);
    void measure() { setNaturalSize(m_skin->naturalSize()); }
    void arrangeParts() override { fitSkin(*m_skin); }

    const Ref<Skin> m_skin;
};

class ImageView : public PictureWidget {
public:
    static ImageView* create() { return makeAutoreleased<ImageView>(); }

    std::string getDescription() const override { return "ImageView"; }

    /// Ignored with nine slices.
    void setTextureRect(const CCRect& rect);

protected:
    Ref<Widget> duplicate() const override;
};

/// The side that a loading bar fills from. From the right, its picture is mirrored.
enum class LoadingBarType : int { Left, Right };

class LoadingBar : public PictureWidget {
public:
    static LoadingBar* create() { return makeAutoreleased<LoadingBar>(); }

    std::string getDescription() const override { return "LoadingBar"; }

    void setDirection(LoadingBarType direction);
    LoadingBarType getDirection() const { return m_direction; }
    /// Ignored outside 0 to 100.
    void setPercent(int percent);
    int getPercent() const { return m_percent; }

protected:
    Ref<Widget> duplicate() const override;
    void arrangeParts() override;

private:
    LoadingBarType m_direction = LoadingBarType::Left;
    int m_percent = 100;
};

} // namespace curtain::ui
