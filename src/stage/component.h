#pragma once

#include "base/ref.h"

#include <string>
#include <vector>

namespace curtain {

class CCNode;

/// A named piece of behaviour on a node. It is told when it joins and leaves the node, and is updated with it.
class CCComponent : public CCObject {
public:
    static CCComponent* create();

    virtual bool init() { return true; }
    virtual void onEnter() {}
    /// When the node is being destroyed, the owner already reads as null.
    virtual void onExit() {}

    /// Reads the settings from an editor's file, in whatever form its reader and the class agree on.
    virtual bool loadFromData(void* /*data*/) { return true; }

    /// For the component's own use: a disabled component is still updated.
    virtual bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

    CCNode* getOwner() const { return m_owner; }
    void setOwner(CCNode* owner);

private:
    Weak<CCNode> m_owner;
    std::string m_name;
    bool m_enabled = true;
};

/// The components of one node, in the order added, each under the name that it had then.
class CCComponentContainer {
public:
    explicit CCComponentContainer(CCNode* owner);

    CCComponent* get(const std::string& name) const;

    /// False for null, and when the name is taken.
    bool add(CCComponent* component);

    /// False when nothing was removed.
    bool remove(const std::string& name);
    bool remove(CCComponent* component);

    /// Also ends the owner's per-frame update, if there has ever been a component.
    void removeAll();

    void visit(float delta);
    bool isEmpty() const { return m_entries.empty(); }

private:
    struct Entry {
        std::string name;
        Ref<CCComponent> component;
    };

    CCNode* m_owner;
    std::vector<Entry> m_entries;
    /// Where `visit` goes on.
    std::size_t m_next = 0;
    bool m_everUsed = false;
};

} // namespace curtain
