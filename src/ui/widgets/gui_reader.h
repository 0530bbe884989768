#pragma once

#include "ui/widgets/json_value.h"
#include "ui/widgets/widget.h"

#include <map>

namespace curtain::ui {

/// Builds trees of widgets from the files of docs/widget-files.md.
class GUIReader : public CCObject {
public:
    /// Reads a part of a widget file that this layer does not know. It may throw BadFile.
    using SectionReader = std::function<void(const std::string& file, const JsonValue& section, Widget& root)>;

    static GUIReader* shareReader();
    static void purge();

    /// From now on, every reader gives the value under that key of a file to `read`, once the widgets are built.
    static void setSectionReader(const std::string& key, SectionReader read);

    /// The autoreleased root. Null, with one log line, when the file cannot be read or understood.
    Widget* widgetFromJsonFile(const std::string& file);
    /// There is no binary form: always null, with one log line.
    Widget* widgetFromBinaryFile(const std::string& file);

    /// The folder of the file last read.
    const std::string& getFilePath() const { return m_filePath; }
    void setFilePath(const std::string& folder) { m_filePath = folder; }

    /// "1.2.3.4" is 1234, and a text of any other form is 0.
    int getVersionInteger(const std::string& version) const;

    /// The size of screen that a file was made for; zero when it is not known.
    CCSize getFileDesignSize(const std::string& file) const;
    void storeFileDesignSize(const std::string& file, const CCSize& size) { m_designSizes[file] = size; }

private:
    std::string m_filePath;
    std::map<std::string, CCSize> m_designSizes;
};

} // namespace curtain::ui
