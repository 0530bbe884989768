#pragma once

#include "base/ref.h"

#include <map>
#include <string>

namespace curtain {

const char* engineVersion();

/// The engine's named values: its version facts, what the GL driver can do, and what configuration files add.
class CCConfiguration : public CCObject {
public:
    static CCConfiguration* sharedConfiguration();
    static void purgeSharedConfiguration();

    /// For the director, which applies its settings again whenever a file has been loaded.
    static void setLoadListener(void (*listener)());

    CCConfiguration();

    /// Needs a GL context. Until then every limit is 0 and nothing is supported.
    void gatherGPUInfo();

    /// Whether the name is anywhere in the driver's list, also as a part of a longer one.
    bool checkForGLExtension(std::string_view name) const;

    int getMaxTextureSize() const { return m_maxTextureSize; }
    /// The matrix stacks have no limit to report.
    int getMaxModelviewStackDepth() const { return 0; }
    int getMaxTextureUnits() const { return m_maxTextureUnits; }
    bool supportsNPOT() const { return m_supportsNPOT; }
    bool supportsPVRTC() const { return m_supportsPVRTC; }
    bool supportsBGRA8888() const { return m_supportsBGRA8888; }
    bool supportsDiscardFramebuffer() const { return m_supportsDiscardFramebuffer; }
    bool supportsShareableVAO() const { return m_supportsShareableVAO; }

    // The fallback answers for a missing value and for one of another kind. A text also reads as a flag or a number.
    const char* getCString(std::string_view key, const char* fallback = nullptr) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    double getNumber(std::string_view key, double fallback = 0) const;

    CCObject* getObject(std::string_view key) const;
    /// Null takes the value away, so that the getters fall back and a configuration file may give it again.
    void setObject(std::string_view key, CCObject* value);

    /// Adds the "data" of a property list in format 1. Values that are there already win.
    void loadConfigFile(const std::string& name);

    /// Scripts call this, and expect no output.
    void dumpInfo() const {}

private:
    std::map<std::string, Ref<CCObject>, std::less<>> m_values;
    std::string m_extensions;
    int m_maxTextureSize = 0;
    int m_maxTextureUnits = 0;
    bool m_supportsNPOT = false;
    bool m_supportsPVRTC = false;
    bool m_supportsBGRA8888 = false;
    bool m_supportsDiscardFramebuffer = false;
    bool m_supportsShareableVAO = false;
};

/// The shared configuration with the GPU's limits in it, also when it has been purged since they were gathered.
const CCConfiguration& gpuInfo();

} // namespace curtain
