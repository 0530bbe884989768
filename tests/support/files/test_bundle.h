#pragma once

#include "platform/folders.h"
#include "support/scratch_folder.h"

namespace curtain::test {

/// An empty bundle, with documents and caches folders beside it, which are the platform's folders while this lives.
/// After `bundle.write("img/a.png", bytes)` the engine finds "img/a.png".
class TestBundle : public ScratchFolder {
public:
    TestBundle();
    ~TestBundle();

    const ScratchFolder documents;
    const ScratchFolder caches;

private:
    platform::Folders m_before;
};

} // namespace curtain::test
