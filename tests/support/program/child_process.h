#pragma once

#include "platform/run_loop.h"
#include "support/scratch_folder.h"

#include <optional>
#include <vector>

namespace curtain::test {

struct ProgramResult {
    /// As a shell has it: the exit status, or 128 and the signal that ended the program.
    int status;
    std::string output;
    std::string errors;
};

/// Another program, which does not outlive this object or this process. Waiting for it turns the run loop, so servers
/// of the test go on answering.
class ChildProcess {
public:
    /// The command's first word is looked up in PATH. The variables, each NAME=VALUE, are added to the environment.
    explicit ChildProcess(std::vector<std::string> command, std::vector<std::string> variables = {});
    ~ChildProcess();

    /// Its standard output so far.
    std::string output() const { return m_streams.read("output"); }
    [[nodiscard]] bool waitForOutput(std::string_view text);

    void signal(int number);

    /// Fails the test, and kills the program, if it does not end within the limit.
    ProgramResult finish(platform::Seconds limit = platform::Seconds(120));

private:
    bool hasEnded();

    ScratchFolder m_streams;
    int m_id = 0;
    std::optional<ProgramResult> m_result;
};

} // namespace curtain::test
