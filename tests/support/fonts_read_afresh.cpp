/*
 * Gives the platform an empty bundle folder, leaves its other folders as they were, and restores
 * them all on destruction.
 */
#include "support/fonts_read_afresh.h"

namespace curtain::test {

FontsReadAfresh::FontsReadAfresh()
{
    platform::Folders folders = m_before;
    folders.bundle = m_bundle.path();
    static_cast<void>(platform::setFolders(folders));
}

FontsReadAfresh::~FontsReadAfresh()
{
    static_cast<void>(platform::setFolders(m_before));
}

} // namespace curtain::test
