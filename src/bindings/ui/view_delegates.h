#pragma once

// What stands between the scroll and table views and the scripts: each event goes to the handler that the view keeps
// for it. They have no state, so one of each serves every view for as long as the process lives.

#include "ui/views/table_view.h"

namespace curtain {

CCScrollViewDelegate* scriptScrollViewDelegate();
CCTableViewDelegate* scriptTableViewDelegate();

/// A handler that is missing, fails or answers the wrong kind of value means no cells, no size and no cell.
CCTableViewDataSource* scriptTableViewDataSource();

} // namespace curtain
