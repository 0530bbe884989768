#pragma once

#include "authoring/bonekit/db_factory.h"

#include <functional>

namespace curtain::boneKit {

/// A skeleton's file and its atlas's. An empty path loads nothing.
struct DataFiles {
    std::string skeleton;
    std::string atlas;

    /// "skeleton.xml" and "texture.xml" in that directory, which may be written with backslashes.
    static DataFiles in(std::string directory);
};

/// The shared factory, and the loading of its data. Armatures that have been built do not depend on it.
/// An empty skeleton name stands for the one in the file, and an empty atlas name for the skeleton's.
class CCDBManager : public CCObject, public CCDBFactory {
public:
    static CCDBManager* getInstance();
    static void destroyInstance();

    /// Answers the skeleton's name. When anything cannot be had it answers nothing, keeps nothing, and logs one line.
    std::optional<std::string> loadData(const DataFiles& files, const std::string& skeletonName,
                                        const std::string& atlasName);

    /// Reads the files now and the image in the background, unless there is an atlas of the skeleton's name already.
    /// `done` is called once, also after a failure, and perhaps before this returns.
    void loadDataAsync(const DataFiles& files, const std::string& skeletonName, const std::string& atlasName,
                       const std::function<void()>& done);

    /// The image of an atlas that is named also leaves the texture cache.
    void unloadData(const std::string& skeletonName, const std::string& atlasName);

private:
    struct Data {
        std::optional<SkeletonData> skeleton;
        std::optional<TextureAtlasData> atlas;
    };

    static std::optional<Data> read(const DataFiles& files, const std::string& skeletonName,
                                    const std::string& atlasName);
    void keep(const Data& data);
};

} // namespace curtain::boneKit
