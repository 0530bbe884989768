#pragma once

#include "base/bytes.h"

#include <string>

namespace curtain::platform {

/// An ordinary file that is written piece by piece, in a folder that exists. Any one thread may use it.
class OutputFile {
public:
    enum class Mode {
        /// Writes a draft beside the path, so that the path holds all of the old content until it holds all of the new.
        Replace,
        /// Adds to what is there, and what has been written stays.
        Append,
    };

    OutputFile(std::string path, Mode mode);
    /// Removes a draft that has not been committed.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    /// When false, every other call fails.
    bool isOpen() const { return m_descriptor >= 0; }
    /// How much there was to append to.
    std::int64_t initialSize() const { return m_initialSize; }

    [[nodiscard]] bool write(ByteView bytes);

    /// Takes back all that has been written, and closes the file.
    void discard();

    /// Gets the bytes onto the disk and the draft into its place, and closes the file.
    [[nodiscard]] bool commit();

private:
    bool close();

    std::string m_path;
    std::string m_draft;
    int m_descriptor = -1;
    std::int64_t m_initialSize = 0;
};

} // namespace curtain::platform
