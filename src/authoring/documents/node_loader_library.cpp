/*
 * Keeps the loaders by class name and holds a reference to each until purgeLoaders drops the
 * references or hands them over.
 */
#include "authoring/documents/node_loader_library.h"

#include "authoring/documents/node_loader.h"

namespace curtain {

CCNodeLoaderLibrary* CCNodeLoaderLibrary::sharedLibrary()
{
    static CCNodeLoaderLibrary* const shared = [] {
        // Detaching gives up the Ref without a release, so the library outlives this lambda.
        auto library = makeRef<CCNodeLoaderLibrary>();
        library->registerDefaultLoaders();
        return library.detach();
    }();
    return shared;
}

void CCNodeLoaderLibrary::registerLoader(const std::string& name, CCNodeLoader* loader)
{
    if (loader)
        m_loaders.try_emplace(name, loader);
}

CCNodeLoader* CCNodeLoaderLibrary::lookupLoader(const std::string& name) const
{
    const auto found = m_loaders.find(name);
    return found == m_loaders.end() ? nullptr : found->second.get();
}

void CCNodeLoaderLibrary::purgeLoaders(bool release)
{
    if (!release) {
        // A detached Ref is empty, so the clear below releases nothing that was handed over.
        for (auto& entry : m_loaders)
            std::ignore = entry.second.detach();
    }
    m_loaders.clear();
}

} // namespace curtain
