#pragma once

#include "stage/layer.h"

namespace curtain {

class CCBReader;

/// What scripts load documents through, and connect their functions to a document's nodes with.
class CCBProxy : public CCLayer {
public:
    static CCBProxy* create() { return createWith<CCBProxy>(&CCLayer::init); }

    /// An autoreleased reader with the default loaders.
    CCBReader* createCCBReader() const;

    /// The root node, or null. With `setOwner` the proxy is the document's owner.
    CCNode* readCCBFromFile(const std::string& file, CCBReader* reader, bool setOwner);

    /// The name of the node's class, or of its nearest base that documents know. Null for null.
    const char* getNodeTypeName(const CCNode* node) const;

    /// A menu item calls the handler when it is clicked, and a control for each of the events. Other nodes never do.
    void setCallback(CCNode* node, const ScriptHandler& handler, unsigned controlEvents) const;
};

} // namespace curtain
