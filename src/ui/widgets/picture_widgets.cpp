/*
 * Widgets that show a single skin, whose natural size becomes the widget's own through measure
 * whenever the picture or its rectangle changes.
 */
#include "ui/widgets/picture_widgets.h"

namespace curtain::ui {

PictureWidget::PictureWidget()
    : m_skin(addPart<Skin>())
{
    measure();
}

void PictureWidget::copyPicture(const PictureWidget& model)
{
    m_skin->copyFrom(*model.m_skin);
    measure();
}

void PictureWidget::loadTexture(const std::string& name, TextureType type)
{
    m_skin->load(name, type);
    measure();
}

void PictureWidget::setScale9Enabled(bool enabled)
{
    m_skin->setScale9Enabled(enabled);
    refresh();
}

Ref<Widget> ImageView::duplicate() const
{
    const auto copy = makeRef<ImageView>();
    copy->copyPicture(*this);
    return copy;
}

void ImageView::setTextureRect(const CCRect& rect)
{
    if (isScale9Enabled())
        return;
    m_skin->setTextureRect(rect);
    measure();
}

Ref<Widget> LoadingBar::duplicate() const
{
    const auto copy = makeRef<LoadingBar>();
    // Both fields go in before the picture, so that any arranging it sets off already reads them.
    copy->m_direction = m_direction;
    copy->m_percent = m_percent;
    copy->copyPicture(*this);
    return copy;
}

void LoadingBar::setDirection(LoadingBarType direction)
{
    m_direction = direction;
    arrangeParts();
}

void LoadingBar::setPercent(int percent)
{
    if (percent < 0 || percent > 100)
        return;
    m_percent = percent;
    arrangeParts();
}

// The base call has to come first: the mirroring negates whatever scale it finds, so without a
// fresh fit a second call would turn the picture back. The cast keeps the fraction, as 25 gives
// 0.25 where integers would give 0.
void LoadingBar::arrangeParts()
{
    PictureWidget::arrangeParts();
    m_skin->setFilledFraction(static_cast<float>(m_percent) / 100);
    if (m_direction == LoadingBarType::Right)
        m_skin->setScaleX(-m_skin->getScaleX());
}

} // namespace curtain::ui
