#pragma once

#include <memory>
#include <string>

namespace curtain {

/// The scripts' settings and small saved state. Any getter reads a value of any kind, converting between number and
/// text. A key that is still in the XML file of earlier versions moves over when it is first used. Main thread only.
class CCUserDefault {
public:
    static CCUserDefault* sharedUserDefault();

    /// Flushes, and reads the store afresh on the next use. The instance stays, because scripts keep pointers to it.
    static void purgeSharedUserDefault();

    /// The file of earlier versions.
    static std::string getXMLFilePath();
    static bool isXMLFileExist();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0);
    double getDoubleForKey(const std::string& key, double defaultValue = 0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = {});

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    /// Writes the values to disk, and answers whether they are there. This also happens by itself at shutdown.
    bool flush();

private:
    class Store;

    CCUserDefault();
    ~CCUserDefault();

    Store& store();

    std::unique_ptr<Store> m_store;
    bool m_flushesAtShutdown = false;
};

} // namespace curtain
