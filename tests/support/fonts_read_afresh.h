#pragma once

#include "platform/folders.h"
#include "support/scratch_folder.h"

namespace curtain::test {

/// The text layer's fonts read afresh while this lives, as for a bundle of its own, so that nothing that tests before
/// laid out is kept for the test. The folders come back after.
class FontsReadAfresh {
public:
    FontsReadAfresh();
    ~FontsReadAfresh();
    FontsReadAfresh(const FontsReadAfresh&) = delete;
    FontsReadAfresh& operator=(const FontsReadAfresh&) = delete;

private:
    const ScratchFolder m_bundle;
    const platform::Folders m_before = platform::folders();
};

} // namespace curtain::test
