#pragma once

#include <utility>

namespace curtain {

/// Sets a flag until the end of the scope, however that is left. The flag's owner has to outlive it.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag)
        : m_flag(flag)
        , m_before(std::exchange(flag, true))
    {
    }
    ScopedFlag(const ScopedFlag&) = delete;
    ~ScopedFlag() { m_flag = m_before; }

private:
    bool& m_flag;
    bool m_before;
};

} // namespace curtain
