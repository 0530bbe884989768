#pragma once

namespace curtain {

/// How many engine objects there are. A figure that keeps growing is a leak.
int countObjects();

} // namespace curtain
