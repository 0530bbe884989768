/*
 * Runs an Xvfb server for a test and drives the client's window on it through xdotool. The
 * constructor blocks until the server has printed its display number, then names that display in
 * this process's environment. pixelAt asks xdotool where the window is and reads the screen from
 * the file that the server keeps in the scratch folder.
 */
#include "support/program/virtual_display.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

namespace curtain::test {

namespace {

constexpr int kSide = 1024;

// stoi stops at the first character that is no digit: in "\nX=12\nY=30" the label "\nX=" gives 12.
int numberAfter(const std::string& text, const std::string& label)
{
    return std::stoi(text.substr(text.find(label) + label.size()));
}

} // namespace

VirtualDisplay::VirtualDisplay()
    : m_server({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", m_screen.path(), "-screen", "0",
                std::to_string(kSide) + 'x' + std::to_string(kSide) + "x24"})
{
    if (!m_server.waitForOutput("\n"))
        throw std::runtime_error("Xvfb did not start: " + m_server.finish().errors);
    // stoi drops the newline, so "5\n" becomes ":5".
    m_name = ':' + std::to_string(std::stoi(m_server.output()));
    m_environment.set("DISPLAY", m_name);
}

VirtualDisplay::~VirtualDisplay()
{
    // Asked rather than killed, so that it removes its socket.
    m_server.signal(SIGTERM);
    m_server.finish();
}

std::string VirtualDisplay::perform(const std::string& commands)
{
    std::vector<std::string> words{"xdotool", "search", "--sync", "--onlyvisible", "--name", "Curtaincall"};
    std::istringstream stream(commands);
    for (std::string word; stream >> word;)
        words.push_back(word);
    const ProgramResult result = ChildProcess(words, {variable(), "LC_ALL=C.UTF-8"}).finish();
    EXPECT_EQ(result.status, 0) << commands << ": " << result.errors;
    return result.output;
}

ccColor3B VirtualDisplay::pixelAt(int x, int y)
{
    const std::string geometry = perform("getwindowgeometry --shell %1");
    x += numberAfter(geometry, "\nX=");
    y += numberAfter(geometry, "\nY=");

    // The server's file is a header and a colour table, and then the screen as blue, green, red and a spare byte.
    const std::string file = m_screen.read("Xvfb_screen0");
    // Counting from the end skips the header whatever its length. Place (10, 2) begins 4 * (2 *
    // 1024 + 10) = 8232 bytes into the screen.
    const ByteView pixel = asBytes(file).last(4 * kSide * kSide).subspan(4 * (y * kSide + x), 4);
    return {pixel[2], pixel[1], pixel[0]};
}

} // namespace curtain::test
