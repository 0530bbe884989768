#pragma once

// Running the real program: `runClient({"--headless", "--fixed-step", "--frames", "3", bundle.path()})`.

#include "support/program/child_process.h"

namespace curtain::test {

/// The client of this build. It sees no display but the one that the variables name, and its standard documents and
/// caches folders are new and its own.
class ClientProcess : private ScratchFolder, public ChildProcess {
public:
    explicit ClientProcess(std::vector<std::string> arguments, std::vector<std::string> variables = {});
};

inline ProgramResult runClient(std::vector<std::string> arguments)
{
    return ClientProcess(std::move(arguments)).finish();
}

} // namespace curtain::test
