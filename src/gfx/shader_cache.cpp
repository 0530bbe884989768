/*
 * Looks programs up in one map by key and, on a miss, compiles the built-in shader of that key and
 * stores it there, so that later requests find it.
 */
#include "gfx/shader_cache.h"

#include "gfx/shared_cache.h"

namespace curtain {

CCShaderCache* CCShaderCache::sharedShaderCache()
{
    return SharedCache<CCShaderCache>::get(PurgeOrder::Shaders, purgeSharedShaderCache);
}

void CCShaderCache::purgeSharedShaderCache()
{
    SharedCache<CCShaderCache>::release();
}

CCGLProgram* CCShaderCache::programForKey(std::string_view key)
{
    const auto found = m_programs.find(key);
    return found != m_programs.end() ? found->second.get() : loadDefaultShader(key);
}

void CCShaderCache::addProgram(CCGLProgram* program, std::string_view key)
{
    if (program)
        m_programs[std::string(key)] = program;
}

CCGLProgram* CCShaderCache::loadDefaultShader(std::string_view key)
{
    for (const BuiltinShader& shader : builtinShaders()) {
        if (shader.key != key)
            continue;
        // Kept even if it fails: whoever draws with a built-in program counts on getting one.
        const auto program = makeRef<CCGLProgram>();
        program->build(shader.vertexSource, shader.fragmentSource);
        // The map takes its reference here, before the local one ends, so the plain pointer that
        // is returned stays valid at least until the key is replaced or the cache is purged.
        addProgram(program, key);
        return program;
    }
    return nullptr;
}

} // namespace curtain
