/*
 * Attaches named components to a node and passes updates on to them. `visit` runs by index rather
 * than iterator, because an update may add or remove components, and `remove` corrects that index.
 */
#include "stage/component.h"

#include "stage/node.h"

#include <algorithm>

namespace curtain {

CCComponent* CCComponent::create()
{
    return makeAutoreleased<CCComponent>();
}

void CCComponent::setOwner(CCNode* owner)
{
    m_owner = owner;
}

CCComponentContainer::CCComponentContainer(CCNode* owner)
    : m_owner(owner)
{
}

CCComponent* CCComponentContainer::get(const std::string& name) const
{
    const auto found = std::ranges::find(m_entries, name, &Entry::name);
    return found == m_entries.end() ? nullptr : found->component.get();
}

bool CCComponentContainer::add(CCComponent* component)
{
    if (!component || get(component->getName()))
        return false;
    const Ref<CCComponent> held = component;
    m_everUsed = true;
    component->setOwner(m_owner);
    // The entry keeps its own copy of the name, so a later `setName` does not change what `get`
    // finds.
    m_entries.push_back({component->getName(), component});
    component->onEnter();
    return true;
}

bool CCComponentContainer::remove(const std::string& name)
{
    return remove(get(name));
}

bool CCComponentContainer::remove(CCComponent* component)
{
    const auto found =
        std::ranges::find_if(m_entries, [&](const Entry& entry) { return entry.component == component; });
    if (found == m_entries.end())
        return false;
    const Ref<CCComponent> held = component;
    // While the component at index 1 is updated, `m_next` is 2. Removing index 0 or 1 moves the
    // rest down, and without this step one of them would miss its update.
    if (static_cast<std::size_t>(found - m_entries.begin()) < m_next)
        --m_next;
    m_entries.erase(found);
    component->onExit();
    component->setOwner(nullptr);
    return true;
}

void CCComponentContainer::removeAll()
{
    // Goes through a copy, because `remove` erases from the list and `onExit` may remove further
    // components.
    for (const Entry& entry : std::vector(m_entries))
        remove(entry.component);
    if (m_everUsed && m_owner)
        m_owner->unscheduleUpdate();
}

void CCComponentContainer::visit(float delta)
{
    for (m_next = 0; m_next < m_entries.size();) {
        const Ref<CCComponent> component = m_entries[m_next++].component;
        component->update(delta);
    }
}

} // namespace curtain
