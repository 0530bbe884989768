#pragma once

#include "base/ref.h"

#include <string>

namespace curtain {

class CCNode;

namespace ui {
class NodeSchema;
}

/// Builds the trees of node files; see docs/node-files.md. Each load answers the autoreleased root, or else null after
/// one log line.
class NodeReader : public CCObject {
public:
    static NodeReader* getInstance();
    static void destroyInstance();

    /// What node and scene files can describe: the standard classes, armatures, and an action tag on any node.
    static const ui::NodeSchema& schema();

    // The reader has nothing to prepare or to drop, but scripts call these.
    void init() {}
    void purge() {}

    /// Sets the JSON path, here and in the widget reader, and then loads the file.
    CCNode* createNode(const std::string& file);
    /// Also puts the file's action, if it has one, into the shared ActionTimelineCache.
    CCNode* loadNodeWithFile(const std::string& file);
    CCNode* loadNodeWithContent(const std::string& content);

    /// On, createNode makes the file's folder the JSON path; off, it makes the path empty.
    void setRecordJsonPath(bool record) { m_recordJsonPath = record; }
    bool isRecordJsonPath() const { return m_recordJsonPath; }
    /// What is put before the names of files in the JSON.
    void setJsonPath(const std::string& path) { m_jsonPath = path; }
    const std::string& getJsonPath() const { return m_jsonPath; }

private:
    bool m_recordJsonPath = false;
    std::string m_jsonPath;
};

} // namespace curtain
