#include "extras/updates/unpacking.h"

#include "base/log.h"
#include "base/main_thread.h"
#include "base/zip_archive.h"
#include "files/file_utils.h"
#include "platform/folders.h"
#include "platform/output_file.h"

namespace curtain {

namespace {

using Failure = Unpacking::Failure;

// The blanks at the ends of these two are part of what scripts have always been told.
constexpr const char* kCannotOpenArchive = "can not open downloaded zip file ";
constexpr const char* kCannotOpenDestination = "can not open destination file ";

bool staysInFolder(const std::string& name)
{
    return !name.starts_with('/') && ('/' + name + '/').find("/../") == std::string::npos;
}

Failure unpackFile(ZipArchive& archive, const std::string& name, const std::string& path, const std::stop_token& stop)
{
    platform::OutputFile file(path, platform::OutputFile::Mode::Replace);
    if (!file.isOpen())
        return kCannotOpenDestination;

    using enum ZipArchive::ReadResult;
    const auto result =
        archive.streamEntry([&](ByteView piece) { return !stop.stop_requested() && file.write(piece); });
    if (result == CannotOpen)
        return "can not open file " + name;
    if (result == Damaged)
        return fmt::format("can not read zip file {}, error code is {}", name, archive.errorCode());
    if (result == Stopped || !file.commit())
        return "can not write destination file " + name;
    return std::nullopt;
}

Failure unpackEntry(ZipArchive& archive, const std::string& folder, const std::stop_token& stop)
{
    const std::string name = archive.entryName();
    if (name.empty())
        return "can not read file info";
    if (!staysInFolder(name))
        return "can not unpack outside the folder " + name;
    const std::string path = folder + '/' + name;
    // Many packers list no folders, only files. If this fails, so does opening the file.
    platform::createFolder(folderOfFile(path));
    return name.ends_with('/') ? std::nullopt : unpackFile(archive, name, path, stop);
}

Failure unpack(const std::string& archivePath, const std::string& folder, const std::stop_token& stop,
               const std::function<void()>& started)
{
    if (!platform::createFolder(folder))
        return kCannotOpenDestination;
    const auto archive = ZipArchive::openFile(archivePath);
    if (!archive) {
        CCEngineLog("{} {}", kCannotOpenArchive, archivePath);
        return kCannotOpenArchive;
    }
    started();
    for (std::uint64_t index = 0; index < archive->entryCount() && !stop.stop_requested(); ++index) {
        if (index > 0 && !archive->goToNext())
            return "can not read next file";
        if (Failure failure = unpackEntry(*archive, folder, stop))
            return failure;
    }
    return std::nullopt;
}

template <class Handler, class... Args>
void post(const std::weak_ptr<const Unpacking::Handlers>& watched, Handler Unpacking::Handlers::*handler, Args... args)
{
    postToMainThread([=] {
        if (const auto handlers = watched.lock(); handlers && *handlers.*handler)
            (*handlers.*handler)(args...);
    });
}

} // namespace

Unpacking::Unpacking(std::string archivePath, std::string folder, Handlers handlers)
    : m_handlers(std::make_shared<Handlers>(std::move(handlers)))
{
    m_worker = std::jthread([archivePath, folder, watched = std::weak_ptr(m_handlers)](std::stop_token stop) {
        const Failure failure = unpack(archivePath, folder, stop, [&] { post(watched, &Handlers::started); });
        post(watched, &Handlers::finished, failure);
    });
}

void Unpacking::stop()
{
    m_handlers.reset();
    m_worker = {};
}

} // namespace curtain
