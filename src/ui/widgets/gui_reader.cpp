/*
 * Builds a widget tree from the "root" of a JSON file, files the design size under the file's
 * name, then offers the finished tree to the registered section readers. Those readers are shared
 * by every instance, while the folder and the design sizes belong to one. A complaint at any step
 * drops the tree, and the caller gets null.
 */
#include "ui/widgets/gui_reader.h"

#include "base/log.h"
#include "files/file_utils.h"
#include "gfx/shared_cache.h"
#include "ui/widgets/node_schema.h"

#include <cstdio>

namespace curtain::ui {

namespace {

std::map<std::string, GUIReader::SectionReader>& sectionReaders()
{
    // Made at first use, so a reader can be registered even while other statics are still being
    // set up.
    static std::map<std::string, GUIReader::SectionReader> readers;
    return readers;
}

} // namespace

GUIReader* GUIReader::shareReader()
{
    return SharedCache<GUIReader>::get(PurgeOrder::Animations, purge);
}

void GUIReader::purge()
{
    SharedCache<GUIReader>::release();
}

void GUIReader::setSectionReader(const std::string& key, SectionReader read)
{
    sectionReaders()[key] = std::move(read);
}

Widget* GUIReader::widgetFromJsonFile(const std::string& file)
{
    m_filePath = folderOfFile(file);
    Ref<Widget> root;
    const bool understood = readJsonFile(file, [&](const JsonValue& document) {
        root = dynamic_cast<Widget*>(NodeSchema::standard().build(document["root"]).get());
        if (!root)
            document["root"].fail("must be a widget");
        // Kept even if a section reader throws afterwards.
        if (const std::optional<JsonValue> size = document.find("designSize"))
            storeFileDesignSize(file, size->as<CCSize>());
        for (const auto& [key, read] : sectionReaders()) {
            if (const std::optional<JsonValue> section = document.find(key))
                read(file, *section, *root);
        }
    });
    return understood ? root.autorelease() : nullptr;
}

Widget* GUIReader::widgetFromBinaryFile(const std::string& file)
{
    CCEngineLog("{}: binary widget files are not read", file);
    return nullptr;
}

int GUIReader::getVersionInteger(const std::string& version) const
{
    // Six digits each cannot overflow the sum.
    int a = 0, b = 0, c = 0, d = 0;
    const bool wellFormed = std::sscanf(version.c_str(), "%6d.%6d.%6d.%6d", &a, &b, &c, &d) == 4;
    // The largest sum, 999999 in all four places, is 1110998889, which a 32-bit int holds. "1.2.3"
    // fills only three places and gives 0.
    return wellFormed ? a * 1000 + b * 100 + c * 10 + d : 0;
}

CCSize GUIReader::getFileDesignSize(const std::string& file) const
{
    const auto found = m_designSizes.find(file);
    return found == m_designSizes.end() ? CCSizeZero : found->second;
}

} // namespace curtain::ui
