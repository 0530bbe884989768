#pragma once

#include "base/bytes.h"

#include <memory>
#include <string>

namespace curtain {
class CCNode;
}

namespace curtain::test {
class ScriptCipherInUse;
class StageHarness;
class TestBundle;
} // namespace curtain::test

namespace curtain::fuzz {

/// The surroundings in which inputs are read: a silent log, a scratch copy of the showcase as the bundle, and a small
/// stage for the readers that ask for one. There is one rig at a time.
class Rig {
public:
    /// Takes the input as far as the engine would. False when it is refused, which is no fault.
    using Reader = bool (*)(Rig& rig, ByteView input);

    Rig();
    ~Rig();

    /// Reads one input, and then drops what it has left behind.
    bool feed(Reader read, ByteView input);

    /// Puts a file in the bundle, and answers its name.
    std::string file(const std::string& name, ByteView content) const;

    /// Comes before anything that needs GL or the director.
    void openStage();

    /// Runs the node in the scene for a few frames, some of them long. False for null.
    bool show(CCNode* node);

private:
    std::unique_ptr<test::TestBundle> m_bundle;
    std::unique_ptr<test::ScriptCipherInUse> m_cipher;
    std::unique_ptr<test::StageHarness> m_stage;
};

/// An input that stands for several things has a line of two dashes between them. There is always a first piece.
std::vector<std::string_view> piecesOf(ByteView input);

/// Ends the process as a crash, unless the condition holds.
void require(bool condition, const char* promise);

} // namespace curtain::fuzz
