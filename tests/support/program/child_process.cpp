/*
 * Runs a program with its output and errors going to files in a scratch folder, and collects its
 * exit status. hasEnded() does the collecting, once, and the stored result then tells the other
 * methods that the process id is no longer theirs to use.
 */
#include "support/program/child_process.h"

#include "support/wait.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace curtain::test {

namespace {

void redirect(int stream, const std::string& path)
{
    // The opened descriptor closes on exec, but the copy that dup2 makes does not inherit that
    // flag, so the stream stays open.
    dup2(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), stream);
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, std::vector<std::string> variables)
{
    // env(1) does the work that would not be safe between fork and exec in a process with threads.
    std::string env = "/usr/bin/env";
    std::vector<char*> arguments{env.data()};
    // Variables come first: env takes NAME=VALUE words as settings up to the first word of another
    // form, which is the command.
    for (auto* words : {&variables, &command}) {
        for (std::string& word : *words)
            arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    // Built before the fork, so the child has no strings to allocate.
    const std::string output = m_streams.path("output");
    const std::string errors = m_streams.path("errors");

    m_id = fork();
    if (m_id < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (m_id == 0) {
        // The setting survives execv, so it also holds for the program that env turns into.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        redirect(STDOUT_FILENO, output);
        redirect(STDERR_FILENO, errors);
        execv(env.c_str(), arguments.data());
        // Reached only if execv fails. _exit skips the exit handlers and buffered streams copied
        // from the parent.
        _exit(127);
    }
}

ChildProcess::~ChildProcess()
{
    if (hasEnded())
        return;
    signal(SIGKILL);
    waitpid(m_id, nullptr, 0);
}

bool ChildProcess::waitForOutput(std::string_view text)
{
    const auto found = [&] { return output().find(text) != std::string::npos; };
    // The end of the program cuts the wait short. The last check still succeeds if the text was
    // printed just before.
    return waitUntil([&] { return found() || hasEnded(); }, platform::Seconds(120)) && found();
}

void ChildProcess::signal(int number)
{
    if (!m_result)
        kill(m_id, number);
}

ProgramResult ChildProcess::finish(platform::Seconds limit)
{
    // After a kill the loop waits again until the process is collected, so `m_result` is set
    // below; its status is then 137, which is 128 + 9.
    while (!waitUntil([this] { return hasEnded(); }, limit)) {
        ADD_FAILURE() << "the program did not end";
        signal(SIGKILL);
    }
    return *m_result;
}

bool ChildProcess::hasEnded()
{
    int status = 0;
    // WNOHANG returns at once while the program runs. A stored result prevents a second waitpid,
    // which would have no child to collect.
    if (!m_result && waitpid(m_id, &status, WNOHANG) == m_id) {
        m_result = {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), output(),
                    m_streams.read("errors")};
    }
    return m_result.has_value();
}

} // namespace curtain::test
