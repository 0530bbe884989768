#pragma once

#include "base/ref.h"
#include "gfx/builtin_shaders.h"
#include "gfx/gl_program.h"

#include <map>
#include <string>

namespace curtain {

/// Shader programs by key: the built-in ones, and those that are added.
class CCShaderCache : public CCObject {
public:
    static CCShaderCache* sharedShaderCache();
    static void purgeSharedShaderCache();

    /// Null for an unknown key. A built-in program is compiled when it is first asked for, which needs a GL context
    /// and makes it the current program.
    CCGLProgram* programForKey(std::string_view key);

    /// Replaces what the key held. Null is ignored.
    void addProgram(CCGLProgram* program, std::string_view key);

private:
    CCGLProgram* loadDefaultShader(std::string_view key);

    std::map<std::string, Ref<CCGLProgram>, std::less<>> m_programs;
};

} // namespace curtain
