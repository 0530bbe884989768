#pragma once

#include "stage/component.h"

namespace curtain {

/// A sound file on a node, and whether it loops. It plays through the shared sound engine, which scripts also reach
/// through the component for everything else.
class CCComAudio : public CCComponent {
public:
    static CCComAudio* create() { return makeAutoreleased<CCComAudio>(); }

    CCComAudio() { setName("CCComAudio"); }

    void setFile(const std::string& file) { m_file = file; }
    const std::string& getFile() const { return m_file; }
    void setLoop(bool loop) { m_loop = loop; }
    bool isLoop() const { return m_loop; }

    // Both make the file the component's own, without a loop.
    void preloadBackgroundMusic(const std::string& file);
    void preloadEffect(const std::string& file);

    // The component's own file.
    void playBackgroundMusic();
    unsigned playEffect();

private:
    std::string m_file;
    bool m_loop = false;
};

} // namespace curtain
