/*
 * Offers a zip archive in memory as an engine object and leaves the cursor and the reading to
 * ZipArchive. The other methods use m_archive untested, so initWithBuffer must have succeeded
 * first.
 */
#include "base/zip_file.h"

#include "base/ref.h"

namespace curtain {

CCZipFile* CCZipFile::createWithBuffer(Bytes bytes)
{
    return createWith(&CCZipFile::initWithBuffer, std::move(bytes));
}

bool CCZipFile::initWithBuffer(Bytes bytes)
{
    m_archive = ZipArchive::openMemory(std::move(bytes));
    return m_archive != nullptr;
}

std::string CCZipFile::getFirstFilename()
{
    return m_archive->goToFirst() ? getCurrentFilename() : std::string();
}

std::string CCZipFile::getNextFilename()
{
    return m_archive->goToNext() ? getCurrentFilename() : std::string();
}

std::optional<Bytes> CCZipFile::getFileData(const std::string& name)
{
    // goTo searches from the first entry, so for the second of two equal names it would send a
    // walk back.
    if (name != getCurrentFilename() && !m_archive->goTo(name))
        return std::nullopt;
    return m_archive->readEntry();
}

} // namespace curtain
