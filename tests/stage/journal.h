#pragma once

#include "stage/node.h"
#include "support/fake_script_engine.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>

namespace curtain::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// What has happened, as lines such as "a enter", and what is to be done when a given line is next written.
class Journal {
public:
    void write(const std::string& line)
    {
        m_lines.push_back(line);
        if (auto reaction = m_reactions.extract(line))
            reaction.mapped()();
    }

    void on(const std::string& line, std::function<void()> reaction) { m_reactions[line] = std::move(reaction); }
    std::vector<std::string> take() { return std::exchange(m_lines, {}); }

private:
    std::vector<std::string> m_lines;
    std::map<std::string, std::function<void()>> m_reactions;
};

/// Every test has a process, and so a journal, of its own.
inline Journal journal;

/// Gives the node a script listener that writes its node events to the journal.
template <class Node>
Node* recorded(Node* node, const std::string& name)
{
    static FakeScriptEngine& engine = FakeScriptEngine::install();
    static std::map<const CCNode*, std::string> names;
    names[node] = name;
    node->addNodeEventListener(NODE_EVENT, engine.handler());
    engine.onCall = [](const ScriptCall& call) {
        constexpr const char* kEvents[] = {" enter", " exit", " entered", " exiting", " cleanup"};
        if (call.kind == "node")
            journal.write(names[call.node] + kEvents[call.code]);
        return 0;
    };
    return node;
}

} // namespace curtain::test
