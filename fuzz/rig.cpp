/*
 * Runs readers against a scratch bundle and, once one of them asks for it, a stage. After each
 * reader returns, feed clears the scene, the autorelease pool and the cached file entries, so that
 * one rig serves a long run of inputs. The stage itself stays open for later inputs.
 */
#include "fuzz/rig.h"

#include "base/autorelease_pool.h"
#include "base/log.h"
#include "files/file_utils.h"
#include "net/wire/logger.h"
#include "platform/run_loop.h"
#include "support/files/packed_data.h"
#include "support/files/test_bundle.h"
#include "support/source_path.h"
#include "support/stage/stage_harness.h"

namespace curtain::fuzz {

Rig::Rig()
    : m_bundle(std::make_unique<test::TestBundle>())
    , m_cipher(std::make_unique<test::ScriptCipherInUse>())
{
    std::filesystem::copy(test::sourcePath("examples/showcase"), m_bundle->path(),
                          std::filesystem::copy_options::recursive);
    setLogSink([](std::string_view) {});
    net::logger().setEnableConsoleTrace(false);
}

Rig::~Rig()
{
    // Goes first, while the log is still silent: left to the members' own destruction, it would
    // end after the log is restored.
    m_stage.reset();
    setLogSink({});
    net::logger().setEnableConsoleTrace(true);
}

bool Rig::feed(Reader read, ByteView input)
{
    const bool accepted = read(*this, input);
    if (m_stage)
        m_stage->scene()->removeAllChildrenWithCleanup(true);
    CCAutoreleasePoolManager::sharedManager()->pop();
    CCFileUtils::sharedFileUtils()->purgeCachedEntries();
    // Timers and sockets are freed by the loop.
    platform::turnRunLoop();
    return accepted;
}

std::string Rig::file(const std::string& name, ByteView content) const
{
    m_bundle->write(name, content);
    return name;
}

void Rig::openStage()
{
    if (!m_stage)
        m_stage = std::make_unique<test::StageHarness>(platform::PixelSize{48, 32});
}

bool Rig::show(CCNode* node)
{
    if (!node)
        return false;
    // The stage is used unchecked, so a reader must have called openStage before it shows a node.
    m_stage->add(node);
    for (const float delta : {0.f, 0.3f, 2.f})
        m_stage->step(1, delta);
    m_stage->scene()->removeAllChildrenWithCleanup(true);
    return true;
}

std::vector<std::string_view> piecesOf(ByteView input)
{
    constexpr std::string_view kDivider = "\n--\n";
    std::vector<std::string_view> pieces;
    for (std::string_view rest = asText(input);;) {
        // In "a\n--\nb" the divider is found at 1, so "a" is stored and 1 + 4 characters are
        // dropped, which leaves "b". With no divider the whole rest is the last piece, so an empty
        // input gives one empty piece.
        const std::size_t end = rest.find(kDivider);
        pieces.push_back(rest.substr(0, end));
        if (end == rest.npos)
            return pieces;
        rest.remove_prefix(end + kDivider.size());
    }
}

void require(bool condition, const char* promise)
{
    if (condition)
        return;
    fmt::print(stderr, "Broken promise: {}\n", promise);
    // Raises SIGABRT, one of the signals on which the replayer names the input.
    std::abort();
}

} // namespace curtain::fuzz
