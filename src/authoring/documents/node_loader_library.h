#pragma once

#include "base/ref.h"

#include <map>
#include <string>

namespace curtain {

class CCNodeLoader;

/// The node loaders, by the class names that documents use.
class CCNodeLoaderLibrary : public CCObject {
public:
    /// Has the default loaders, and lasts as long as the process.
    static CCNodeLoaderLibrary* sharedLibrary();

    void registerDefaultLoaders();

    /// A name that has a loader keeps it.
    void registerLoader(const std::string& name, CCNodeLoader* loader);
    CCNodeLoader* lookupLoader(const std::string& name) const;

    /// With `release` false the library's references go to the caller.
    void purgeLoaders(bool release);

private:
    std::map<std::string, Ref<CCNodeLoader>> m_loaders;
};

} // namespace curtain
