#pragma once

// How the director empties caches that it does not know. A cache adds its hooks when it is made. Main thread only.

namespace curtain {

enum class Purge {
    /// The director's purgeCachedData: drop what can be loaded again.
    CachedData,
    /// The director ends: drop everything.
    ShutDown,
};

/// Hooks run in this order, so that whatever holds textures lets go of them before the texture cache looks.
enum class PurgeOrder { Services, Fonts, Primitives, Animations, SpriteFrames, Textures, Shaders };

/// The hook stays for the life of the process. Adding it again for the same purge changes nothing.
void addPurgeHook(Purge purge, PurgeOrder order, void (*hook)());

void runPurgeHooks(Purge purge);

} // namespace curtain
