#pragma once

#include "base/geometry.h"
#include "platform/bitmap.h"

#include <functional>
#include <string>

namespace curtain::platform {

/// The screens on which the player takes, picks and crops pictures. A screen is gone by the time it calls back, and
/// does not call back when the player cancels.
class PictureService {
public:
    enum class Source { Camera, Album };
    using Picked = std::function<void(Bitmap)>;

    /// The titles of the buttons that ask where a picture is to come from.
    struct SourceSheet {
        std::string camera;
        std::string album;
        std::string cancel;
    };

    virtual ~PictureService() = default;

    /// Whether the source exists and gives still pictures.
    virtual bool isAvailable(Source source) const = 0;
    virtual bool hasFrontCamera() const { return false; }

    virtual void askForSource(const SourceSheet& sheet, std::function<void(Source)> chosen) = 0;
    virtual void pick(Source source, bool useFrontCamera, Picked picked) = 0;

    /// The player moves the picture under the frame, which is on the screen, and enlarges it up to the limit.
    virtual void crop(Bitmap picture, const CCRect& frame, float scaleLimit, Picked cropped) = 0;

    /// The screen for writing a post. It stays until the player returns, and calls for each tap on its add button.
    virtual void showPostScreen(std::function<void()> addPictures) = 0;
    virtual void pickSeveral(int limit, std::function<void(int count, bool wantsOriginals)> picked) = 0;
};

} // namespace curtain::platform
