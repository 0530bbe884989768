/*
 * Keeps one shared table of named values and fills it from three sources: version facts on
 * construction, the GL driver's answers in gatherGPUInfo, and property lists in loadConfigFile.
 * The driver's answers overwrite what is there, while a file only adds keys that are missing. The
 * main limits and abilities are also copied into fields, so the plain getters need no lookup.
 * Purging drops all of it, and the next use starts again with the version facts alone.
 */
#include "gfx/configuration.h"

#include "base/boxed.h"
#include "base/dictionary.h"
#include "base/settings.h"
#include "files/property_list.h"
#include "gfx/gl.h"

namespace curtain {

namespace {

// Lives outside the instance, so it survives a purge.
void (*loadListener)() = nullptr;

Ref<CCConfiguration>& sharedInstance()
{
    // The holder is allocated and not deleted, so it can still be used while other statics are
    // being destroyed at exit.
    static auto* instance = new Ref<CCConfiguration>;
    return *instance;
}

std::string glText(GLenum name)
{
    // glGetString returns null when it fails, for example without a context, and a std::string
    // must not be built from null.
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

} // namespace

const char* engineVersion()
{
    return "curtaincall 2.2.6";
}

CCConfiguration* CCConfiguration::sharedConfiguration()
{
    if (!sharedInstance())
        sharedInstance() = makeRef<CCConfiguration>();
    return sharedInstance();
}

void CCConfiguration::purgeSharedConfiguration()
{
    sharedInstance() = nullptr;
}

void CCConfiguration::setLoadListener(void (*listener)())
{
    loadListener = listener;
}

CCConfiguration::CCConfiguration()
{
    // These are set before a file can be loaded, so a file that names the same keys does not
    // change them.
    setObject("curtain.version", makeRef<CCString>(engineVersion()));
    setObject("app.version", makeRef<CCString>(Settings::shared().text("app.version")));
    setObject("curtain.compiled_with_profiler", makeRef<CCBool>(false));
    setObject("curtain.compiled_with_gl_state_cache", makeRef<CCBool>(true));
}

const CCConfiguration& gpuInfo()
{
    CCConfiguration* configuration = CCConfiguration::sharedConfiguration();
    // A size of 0 marks limits that were not gathered yet, since a working driver reports a larger
    // one. After a purge the new instance has 0 again and is filled here. Without a context the
    // size stays 0, and the next call tries again.
    if (configuration->getMaxTextureSize() == 0)
        configuration->gatherGPUInfo();
    return *configuration;
}

void CCConfiguration::gatherGPUInfo()
{
    // Each of these two helpers stores the value under its key and returns it, so table and field
    // are set from one answer.
    const auto limit = [this](const char* key, int value) {
        setObject(key, makeRef<CCInteger>(value));
        return value;
    };
    const auto ability = [this](const char* key, bool value) {
        setObject(key, makeRef<CCBool>(value));
        return value;
    };

    setObject("gl.vendor", makeRef<CCString>(glText(GL_VENDOR)));
    setObject("gl.renderer", makeRef<CCString>(glText(GL_RENDERER)));
    setObject("gl.version", makeRef<CCString>(glText(GL_VERSION)));
    // Must come before the abilities below, which search this text.
    m_extensions = glText(GL_EXTENSIONS);

    m_maxTextureSize = limit("gl.max_texture_size", glInteger(GL_MAX_TEXTURE_SIZE));
    m_maxTextureUnits = limit("gl.max_texture_units", glInteger(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS));
    // Kept in the table only. It is 0 when the driver does not know the name, because glInteger
    // starts from 0.
    limit("gl.max_samples_allowed", glInteger(GL_MAX_SAMPLES_APPLE));
    glGetError(); // A driver without multisampling does not know that last name.

    m_supportsPVRTC = ability("gl.supports_PVRTC", checkForGLExtension("GL_IMG_texture_compression_pvrtc"));
    // Not asked of the driver, as OpenGL ES 2.0 itself takes such textures, though only with
    // clamped edges and without mipmaps.
    m_supportsNPOT = ability("gl.supports_NPOT", true);
    m_supportsBGRA8888 = ability("gl.supports_BGRA8888",
                                 checkForGLExtension("GL_IMG_texture_format_BGRA888")
                                     || checkForGLExtension("GL_EXT_texture_format_BGRA8888"));
    m_supportsDiscardFramebuffer =
        ability("gl.supports_discard_framebuffer", checkForGLExtension("GL_EXT_discard_framebuffer"));
    // The name has no vendor prefix, so GL_OES_vertex_array_object matches, and so does the same
    // extension under another prefix.
    m_supportsShareableVAO = ability("gl.supports_vertex_array_object", checkForGLExtension("vertex_array_object"));
}

bool CCConfiguration::checkForGLExtension(std::string_view name) const
{
    return !m_extensions.empty() && m_extensions.find(name) != std::string::npos;
}

const char* CCConfiguration::getCString(std::string_view key, const char* fallback) const
{
    const auto* text = dynamic_cast<CCString*>(getObject(key));
    return text ? text->getCString() : fallback;
}

bool CCConfiguration::getBool(std::string_view key, bool fallback) const
{
    // Looks for a real flag first and then for a text, which is converted. A missing key gives
    // null, which fails both casts and ends at the fallback.
    const CCObject* value = getObject(key);
    if (const auto* flag = dynamic_cast<const CCBool*>(value))
        return flag->getValue();
    const auto* text = dynamic_cast<const CCString*>(value);
    return text ? text->boolValue() : fallback;
}

double CCConfiguration::getNumber(std::string_view key, double fallback) const
{
    const CCObject* value = getObject(key);
    if (const auto* real = dynamic_cast<const CCDouble*>(value))
        return real->getValue();
    if (const auto* integer = dynamic_cast<const CCInteger*>(value))
        return integer->getValue();
    const auto* text = dynamic_cast<const CCString*>(value);
    return text ? text->doubleValue() : fallback;
}

CCObject* CCConfiguration::getObject(std::string_view key) const
{
    const auto found = m_values.find(key);
    return found != m_values.end() ? found->second.get() : nullptr;
}

void CCConfiguration::setObject(std::string_view key, CCObject* value)
{
    if (value) {
        // Writing needs a std::string as the key. The lookups take the view directly, because the
        // map compares with std::less<>.
        m_values[std::string(key)] = value;
    } else if (const auto found = m_values.find(key); found != m_values.end()) {
        m_values.erase(found);
    }
}

void CCConfiguration::loadConfigFile(const std::string& name)
{
    // Each step passes null on, so a missing file, no metadata or a format other than 1 all end in
    // the same quiet return, without a call to the listener.
    const CCDictionary* file = createDictionaryWithContentsOfFile(name);
    const auto* metadata = file ? file->get<CCDictionary>("metadata") : nullptr;
    const auto* format = metadata ? metadata->get<CCString>("format") : nullptr;
    const auto* data = format && format->intValue() == 1 ? file->get<CCDictionary>("data") : nullptr;
    if (!data)
        return;
    // try_emplace leaves an existing key alone, so of two files that give the same key, the one
    // loaded first wins.
    for (const CCDictElement& entry : *data)
        m_values.try_emplace(entry.getStrKey(), entry.getObject());
    // Runs after the last value is in, so the listener sees the complete file.
    if (loadListener)
        loadListener();
}

} // namespace curtain
