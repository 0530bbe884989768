#pragma once

#include "stage/node.h"
#include "support/fake_script_engine.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>

namespace curtain::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// What has happened in the running test, as lines such as "a enter", and what is to be done when a given line is
/// next written. Each test begins with an empty journal: what the test before left in it, or its director wrote as it
/// ended, belongs to that test.
class Journal {
public:
    void write(const std::string& line)
    {
        Page& page = current();
        page.lines.push_back(line);
        if (auto reaction = page.reactions.extract(line))
            reaction.mapped()();
    }

    void on(const std::string& line, std::function<void()> reaction)
    {
        current().reactions[line] = std::move(reaction);
    }
    std::vector<std::string> take() { return std::exchange(current().lines, {}); }

    /// The name under which the node's events are written.
    std::string& nameOf(const CCNode* node) { return current().names[node]; }

    /// The engine that writes node events here, installed anew for each test.
    FakeScriptEngine& engine()
    {
        Page& page = current();
        if (!page.engine || CCScriptEngineHolder::sharedHolder()->getScriptEngine() != page.engine) {
            page.engine = &FakeScriptEngine::install();
            page.engine->onCall = [this, engine = page.engine](const ScriptCall& call) {
                constexpr const char* kEvents[] = {" enter", " exit", " entered", " exiting", " cleanup"};
                if (call.kind == "node" && current().engine == engine)
                    write(nameOf(call.node) + kEvents[call.code]);
                return 0;
            };
        }
        return *page.engine;
    }

private:
    struct Page {
        const testing::TestInfo* test = nullptr;
        std::vector<std::string> lines;
        std::map<std::string, std::function<void()>> reactions;
        std::map<const CCNode*, std::string> names;
        FakeScriptEngine* engine = nullptr;
    };

    Page& current()
    {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        if (m_page.test != test)
            m_page = {.test = test};
        return m_page;
    }

    Page m_page;
};

inline Journal journal;

/// Gives the node a script listener that writes its node events to the journal.
template <class Node>
Node* recorded(Node* node, const std::string& name)
{
    journal.nameOf(node) = name;
    node->addNodeEventListener(NODE_EVENT, journal.engine().handler());
    return node;
}

} // namespace curtain::test
