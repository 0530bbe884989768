#include "base/shutdown.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace curtain {

namespace {

std::vector<std::function<void()>>& hooks()
{
    static auto* instance = new std::vector<std::function<void()>>;
    return *instance;
}

} // namespace

void atShutdown(std::function<void()> hook)
{
    hooks().push_back(std::move(hook));
}

void runShutdownHooks()
{
    while (!hooks().empty()) {
        const auto hook = std::move(hooks().back());
        hooks().pop_back();
        hook();
    }
}

void exitProcess(int status)
{
    runShutdownHooks();
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace curtain
