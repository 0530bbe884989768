/*
 * Starts the built client as a child process with folders of its own. The scratch folder is the
 * first base class, so it exists before its paths go into the child's environment.
 */
#include "support/program/client_process.h"

#include "support/source_path.h"

namespace curtain::test {

namespace {

std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

// The caller's variables are appended after the defaults, so a given DISPLAY follows the empty
// one.
ClientProcess::ClientProcess(std::vector<std::string> arguments, std::vector<std::string> variables)
    : ChildProcess(
        joined({programPath("curtaincall")}, arguments),
        joined({"DISPLAY=", "WAYLAND_DISPLAY=none", "XDG_RUNTIME_DIR=" + path(), "XDG_DATA_HOME=" + path("data"),
                "XDG_CACHE_HOME=" + path("cache"), "MESA_SHADER_CACHE_DIR=" + programPath("shader_cache")},
               variables))
{
}

} // namespace curtain::test
