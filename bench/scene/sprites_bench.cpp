/*
 * Compares a whole engine frame, in which Lua moves every sprite of one batch, with a bare GL loop
 * that uploads and draws the same quads. The script makes the sprites and leaves a global
 * `moveAll`, which the engine frame calls before it steps the stage. The bare loop borrows the
 * batch's quads and the GL state that the engine left, so an engine frame has to run before it.
 * The replaced allocation functions count what the engine frames allocate.
 */
#include "app/binding_openers.h"
#include "gfx/gl_state.h"
#include "gfx/texture_atlas.h"
#include "scene/sprites/sprite_batch_node.h"
#include "script/host/lua_engine.h"
#include "support/source_path.h"
#include "support/stage/stage_harness.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace {
// Each thread has its own count, so what other threads allocate does not show in the figures.
thread_local std::size_t allocations = 0;
}

// These replace the whole program's, so that a benchmark can show that it allocates nothing.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++allocations;
    // malloc(0) may return null, which would look like a lack of memory, so an empty request asks
    // for one byte.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace curtain {
namespace {

// `count` comes from the line that is put in front of this script. `shift` runs from 1 to 15 and
// then to 0, so each call moves the sprites from where the last one left them.
constexpr const char* kScript = R"(
    local batch = CCDirector:sharedDirector():getRunningScene():getChildByTag(1)
    local sprites, xs, ys, shift = {}, {}, {}, 0
    for i = 1, count do
        sprites[i] = CCSprite:createWithTexture(batch:getTexture(), CCRect(0, 0, 8, 8))
        xs[i], ys[i] = math.random(4, 460), math.random(4, 316)
        batch:addChild(sprites[i])
    end
    function moveAll()
        shift = (shift + 1) % 16
        local x = shift
        for i = 1, #sprites do sprites[i]:setPosition(xs[i] + x, ys[i]) end
    end
)";

/// The least that GL needs to upload and draw quads, with the program, texture and blending that the engine left set.
class BareLoop {
public:
    explicit BareLoop(std::span<const ccTexturedQuad> quads)
        : m_quads(quads)
    {
        std::vector<GLushort> indices;
        for (std::size_t quad = 0; quad < quads.size(); ++quad) {
            // Two triangles that share the edge between corners 1 and 2: quad 1 gives 4, 5, 6, 7,
            // 6, 5. Sixteen bits reach 16,384 quads, and the largest run, of 16,000, ends at index
            // 63,999.
            for (const int corner : {0, 1, 2, 3, 2, 1})
                indices.push_back(static_cast<GLushort>(4 * quad + corner));
        }
        // Bound first, because the vertex array records the index buffer and the attributes that
        // are set below.
        glStateBindVAO(m_array);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
        for (const GLuint attribute : {kCCVertexAttrib_Position, kCCVertexAttrib_Color, kCCVertexAttrib_TexCoords})
            glEnableVertexAttribArray(attribute);
        setQuadVertexPointers(nullptr);
    }

    void frame() const
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glStateBindVAO(m_array);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
        glBufferData(GL_ARRAY_BUFFER, m_quads.size_bytes(), m_quads.data(), GL_DYNAMIC_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * m_quads.size()), GL_UNSIGNED_SHORT, nullptr);
    }

private:
    // Not owned: the atlas must keep its quads in place for as long as the loop draws them.
    std::span<const ccTexturedQuad> m_quads;
    GlVertexArray m_array = GlVertexArray::make();
    GlBuffer m_vertices = GlBuffer::make();
    GlBuffer m_indices = GlBuffer::make();
};

template <class Frame>
double secondsToFinish(const Frame& frame)
{
    const auto start = std::chrono::steady_clock::now();
    frame();
    // Without this wait, work still queued from one frame would be counted in the next.
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A frame of batched 8 x 8 sprites, all moved from Lua. Frames of the bare loop come in between, so that both meet
/// the same load: `vs_bare` is the ratio of their times. `allocations` and `lua_bytes` are per frame.
void batchedSprites(benchmark::State& state)
{
    test::StageHarness stage;
    auto* batch = CCSpriteBatchNode::create(test::sourcePath("tests/support/data/images/quarters.png"));
    stage.add(batch)->setTag(1);

    useAllBindings();
    CCScriptEngineHolder::sharedHolder()->setScriptEngine(CCLuaEngine::sharedEngine());
    CCLuaStack& stack = *CCLuaEngine::currentStack();
    stack.executeString("local count = " + std::to_string(state.range(0)) + kScript);
    const auto luaBytes = [L = stack.luaState()] {
        return 1024. * lua_gc(L, LUA_GCCOUNT, 0) + lua_gc(L, LUA_GCCOUNTB, 0);
    };
    const auto engineFrame = [&] {
        stack.executeGlobalFunction("moveAll");
        stage.step();
    };

    // This frame draws the sprites before the bare loop takes its view of their quads. The two
    // frames after it warm up both loops.
    secondsToFinish(engineFrame);
    const BareLoop bare(batch->getTextureAtlas()->quadsInUse());
    const auto bareFrame = [&] { bare.frame(); };
    secondsToFinish(bareFrame);
    secondsToFinish(engineFrame);

    double engineSeconds = 0;
    double bareSeconds = 0;
    std::size_t frameAllocations = 0;
    // With the collector stopped, a collection cannot hide the garbage that the frames make.
    lua_gc(stack.luaState(), LUA_GCSTOP, 0);
    const double luaBytesBefore = luaBytes();
    for (auto _ : state) {
        bareSeconds += secondsToFinish(bareFrame);
        const std::size_t before = allocations;
        const double seconds = secondsToFinish(engineFrame);
        frameAllocations += allocations - before;
        engineSeconds += seconds;
        state.SetIterationTime(seconds);
    }

    using benchmark::Counter;
    state.counters["vs_bare"] = engineSeconds / bareSeconds;
    state.counters["allocations"] = Counter(static_cast<double>(frameAllocations), Counter::kAvgIterations);
    state.counters["lua_bytes"] = Counter(luaBytes() - luaBytesBefore, Counter::kAvgIterations);
    state.SetComplexityN(state.range(0));
    CCScriptEngineHolder::purgeSharedHolder();
}
BENCHMARK(batchedSprites)
    ->ArgsProduct({{1'000, 2'000, 4'000, 10'000, 16'000}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
} // namespace curtain
