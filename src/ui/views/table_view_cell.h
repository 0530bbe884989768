#pragma once

#include "stage/node.h"

namespace curtain {

/// One row or column of a table view, which reuses it for other indices.
class CCTableViewCell : public CCNode {
public:
    static constexpr unsigned kInvalidIndex = 0xFFFFFFFF;

    /// The table sets the index when it places the cell, and never reads it back.
    unsigned getIdx() const { return m_index; }
    void setIdx(unsigned index) { m_index = index; }
    void reset() { m_index = kInvalidIndex; }

private:
    friend class CCTableView;

    unsigned m_index = kInvalidIndex;
    bool m_beingRecycled = false;
    // Where a table keeps the cell, so that it finds it there without a search.
    unsigned m_usedAt = kInvalidIndex;
    bool m_isQueued = false;
};

} // namespace curtain
