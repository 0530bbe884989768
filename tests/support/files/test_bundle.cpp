/*
 * Swaps the platform's folders for scratch ones and back, dropping the shared objects that could
 * remember the previous folders.
 */
#include "support/files/test_bundle.h"

#include "files/file_utils.h"
#include "files/user_default.h"

namespace curtain::test {

TestBundle::TestBundle()
    : m_before(platform::folders())
{
    // Dropped before the switch, so the next use starts from the new folders.
    CCUserDefault::purgeSharedUserDefault();
    platform::setFolders({path(), documents.path(), caches.path()});
    CCFileUtils::sharedFileUtils()->purgeCachedEntries();
}

TestBundle::~TestBundle()
{
    CCUserDefault::purgeSharedUserDefault();
    platform::setFolders(m_before);
    CCFileUtils::purgeFileUtils();
}

} // namespace curtain::test
