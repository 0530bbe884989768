#include "support/files/test_bundle.h"

#include "files/file_utils.h"

namespace curtain::test {

TestBundle::TestBundle()
    : m_before(platform::folders())
{
    platform::setFolders({path(), documents.path(), caches.path()});
    CCFileUtils::sharedFileUtils()->purgeCachedEntries();
}

TestBundle::~TestBundle()
{
    platform::setFolders(m_before);
    CCFileUtils::purgeFileUtils();
}

} // namespace curtain::test
