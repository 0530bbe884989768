#pragma once

// Tests of text that start afresh: each has a text layer of its own, which keeps nothing of the texts, fonts and work
// of the tests before it, and leaves nothing to those after.

#include "platform/linux/text/font_catalog.h"
#include "platform/linux/text/kept_layouts.h"
#include "platform/linux/text/text_layer.h"

#include <gtest/gtest.h>

namespace curtain::test {

/// The layer is the current one for the test's life: every text that the test measures or draws goes through it.
class TextLayerTest : public testing::Test {
protected:
    platform::TextLayer& textLayer() { return m_layer; }

private:
    platform::TextLayer m_layer{true};
};

} // namespace curtain::test
