#pragma once

#include "authoring/armatures/armature_file.h"

#include <deque>
#include <functional>
#include <memory>
#include <set>

namespace curtain {

class WorkerThread;

/// The armatures that have been read, by name, and the sprite sheets that came with their files. A file is known by the
/// name that it was added under. Of two armatures with one name, the later counts.
class CCArmatureDataManager : public CCObject {
public:
    /// From 0 to 1: the share that is done of the loads asked for since the loader was last idle.
    using ProgressCallback = std::function<void(float progress)>;

    static CCArmatureDataManager* sharedArmatureDataManager();
    /// Also removes the frames of its own sprite sheets, and drops the loads that have not finished.
    static void purge();

    CCArmatureDataManager();
    ~CCArmatureDataManager() override;

    bool init() { return true; }

    /// Loads the sprite sheets that the file names too. A file that has been added is not read again.
    void addArmatureFileInfo(const std::string& configFile);
    /// Loads this sprite sheet in place of those.
    void addArmatureFileInfo(const std::string& image, const std::string& plist, const std::string& configFile);

    // The same, with the file read on another thread. The callback is made on this one, also when the file is bad, and
    // at once for a file that has been added.
    void addArmatureFileInfoAsync(const std::string& configFile, ProgressCallback callback);
    void addArmatureFileInfoAsync(const std::string& image, const std::string& plist, const std::string& configFile,
                                  ProgressCallback callback);

    /// Whether the last file was added without a sprite sheet.
    bool isAutoLoadSpriteFile() const { return m_autoLoadSpriteFile; }

    /// The frames go again with the configuration file. An empty image is the one that the sheet names.
    void addSpriteFrameFromFile(const std::string& plist, const std::string& image, const std::string& configFile);

    /// Forgets the file's armatures, and its sprite frames unless another file has the same sheet. Armatures that have
    /// been built are not affected.
    void removeArmatureFileInfo(const std::string& configFile);

    CCArmatureData* getArmatureData(const std::string& name) const;

private:
    struct Request {
        std::string configFile;
        /// Without a sheet, the file's own are loaded.
        std::optional<std::string> plist;
        std::string image;
        ProgressCallback callback;
    };
    struct Entry {
        Ref<CCArmatureData> data;
        std::string configFile;
    };

    void load(const Request& request);
    void loadAsync(Request request);
    void install(const Request& request, const std::optional<ArmatureFile>& file);
    void finishOldest(const std::optional<ArmatureFile>& file);
    void stopLoading();
    float progress() const;

    /// Those of one name are in the order added.
    std::multimap<std::string, Entry> m_armatures;
    std::set<std::string> m_loadedFiles;
    /// For each sheet, the configuration files that use it.
    std::map<std::string, std::set<std::string>> m_sheets;
    bool m_autoLoadSpriteFile = false;

    /// The callbacks stay here, so that only the main thread touches them.
    std::deque<Request> m_requests;
    std::size_t m_finished = 0;
    std::unique_ptr<WorkerThread> m_loader;
};

} // namespace curtain
