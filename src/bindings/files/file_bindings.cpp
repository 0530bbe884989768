#include "base/dictionary.h"
#include "files/file_utils.h"
#include "files/user_default.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

/// Scripts cannot tell an empty file from a missing one.
std::optional<std::string> contentOf(const std::optional<Bytes>& file)
{
    return file && !file->empty() ? std::optional<std::string>(asText(*file)) : std::nullopt;
}

std::optional<std::string> readFile(CCFileUtils& files, const std::string& name)
{
    return contentOf(files.getFileData(name));
}

std::optional<std::string> readZipEntry(CCFileUtils& files, const std::string& zipPath, const std::string& name)
{
    return contentOf(files.getFileDataFromZip(zipPath, name));
}

/// Without content there is no result at all, not even nil.
LuaResults readDeciphered(lua_State* L, const std::string& name)
{
    const std::optional<Bytes> file = ZAVerizuRuza::getFileData(name);
    if (!file)
        return {0};
    push(L, asText(*file));
    return {1};
}

void bindFileUtils(Module& lua)
{
    using T = CCFileUtils;
    lua.type<T>("CCFileUtils")
        .function<&T::sharedFileUtils>("sharedFileUtils")
        .method<&T::purgeCachedEntries>("purgeCachedEntries")
        .method<&readFile>("getFileData")
        .method<&readZipEntry>("getFileDataFromZip")
        .method<&T::fullPathForFilename>("fullPathForFilename")
        .method<&T::loadFilenameLookupDictionaryFromFile>("loadFilenameLookupDictionaryFromFile")
        .method<&T::setFilenameLookupDictionary>("setFilenameLookupDictionary", nullable<1>)
        .method<&T::fullPathFromRelativeFile>("fullPathFromRelativeFile")
        .method<&T::addSearchResolutionsOrder>("addSearchResolutionsOrder")
        .method<&T::setSearchRootPath>("setSearchRootPath", nullable<1>)
        .method<&T::addSearchPath>("addSearchPath")
        .method<&T::getWritablePath>("getWritablePath")
        .method<&T::getCachePath>("getCachePath")
        .method<&T::setWritablePath>("setWritablePath", nullable<1>)
        .method<&T::setCachePath>("setCachePath", nullable<1>)
        .method<&T::isFileExist>("isFileExist", nullable<1>)
        .method<&T::createDir>("createDir")
        .method<&T::deleteDir>("deleteDir")
        .method<&T::isAbsolutePath>("isAbsolutePath", nullable<1>)
        .method<&T::setPopupNotify>("setPopupNotify")
        .method<&T::isPopupNotify>("isPopupNotify");
}

void bindUserDefault(Module& lua)
{
    using T = CCUserDefault;
    lua.type<T>("CCUserDefault")
        .function<&T::sharedUserDefault>("sharedUserDefault")
        .function<&T::purgeSharedUserDefault>("purgeSharedUserDefault")
        .function<&T::getXMLFilePath>("getXMLFilePath")
        .function<&T::isXMLFileExist>("isXMLFileExist")
        .method<&T::getBoolForKey>("getBoolForKey", defaults(false))
        .method<&T::getIntegerForKey>("getIntegerForKey", defaults(0))
        .method<&T::getFloatForKey>("getFloatForKey", defaults(0))
        .method<&T::getDoubleForKey>("getDoubleForKey", defaults(0))
        .method<&T::getStringForKey>("getStringForKey", nullable<2>, defaults(""))
        .method<&T::setBoolForKey>("setBoolForKey")
        .method<&T::setIntegerForKey>("setIntegerForKey")
        .method<&T::setFloatForKey>("setFloatForKey")
        .method<&T::setDoubleForKey>("setDoubleForKey")
        .method<&T::setStringForKey>("setStringForKey", nullable<2>)
        .method("flush", [](T& store) { store.flush(); });
}

} // namespace

void bindFiles(Module& lua)
{
    bindFileUtils(lua);
    bindUserDefault(lua);
    lua.type<ZAVerizuRuza>("ZAVerizuRuza").function<&readDeciphered>("getFileData", nullable<1>);
}

} // namespace curtain
