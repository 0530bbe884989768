/*
 * Serves a picture service from a single picture file whose path is in a setting, with no dialog
 * or picker. The check for availability and the reading of the file each look the setting up
 * again. Results are posted to the main thread; on failure a line goes to the system log and the
 * callback is not called.
 */
#include "base/main_thread.h"
#include "base/settings.h"
#include "base/system_log.h"
#include "platform/folders.h"
#include "platform/image_codec.h"
#include "platform/linux/services/linux_services.h"
#include "platform/services/picture_service.h"

#include <algorithm>

namespace curtain::platform {

namespace {

std::string albumPicture()
{
    return Settings::shared().text("device.albumPicture");
}

// An odd remainder falls to the right or the bottom: 101 by 60 gives side 60, left 20 and top 0,
// leaving 21 columns on the right.
Bitmap centreSquare(const Bitmap& picture)
{
    const int side = std::min(picture.width, picture.height);
    const int left = (picture.width - side) / 2;
    const int top = (picture.height - side) / 2;
    Bitmap square{side, side, {}, picture.alpha};
    for (int row = top; row < top + side; ++row) {
        // Rows are found by the source's stride and copied by the square's; a pixel takes four
        // bytes.
        const std::uint8_t* first = &picture.pixels[row * picture.bytesPerRow() + 4 * left];
        square.pixels.insert(square.pixels.end(), first, first + square.bytesPerRow());
    }
    return square;
}

class SettingsAlbum : public PictureService {
    bool isAvailable(Source source) const override { return source == Source::Album && !albumPicture().empty(); }

    void askForSource(const SourceSheet&, std::function<void(Source)> chosen) override
    {
        if (!isAvailable(Source::Album))
            return systemLog("The photo album is unavailable: the setting device.albumPicture names no picture");
        postToMainThread([chosen] { chosen(Source::Album); });
    }

    void pick(Source, bool, Picked picked) override
    {
        const std::optional<Bytes> file = readFile(albumPicture());
        std::optional<Bitmap> picture = file ? decodeImage(*file) : std::nullopt;
        if (!picture)
            return systemLog("cannot read the picture " + albumPicture());
        // The lambda moves its own picture out, so it can deliver only once.
        postToMainThread([picked, picture = std::move(*picture)]() mutable { picked(std::move(picture)); });
    }

    void crop(Bitmap picture, const CCRect&, float, Picked cropped) override
    {
        // The rectangle asked for is ignored: the result is the middle square.
        postToMainThread([cropped, square = centreSquare(picture)]() mutable { cropped(std::move(square)); });
    }

    void showPostScreen(std::function<void()>) override { systemLog("The post screen is unavailable"); }
    void pickSeveral(int, std::function<void(int, bool)>) override { systemLog("The photo picker is unavailable"); }
};

} // namespace

std::shared_ptr<PictureService> makeSettingsAlbum()
{
    return std::make_shared<SettingsAlbum>();
}

} // namespace curtain::platform
