// The player's head picture: choose a source, pick, crop, save, and tell the listener of Utils where it is.

#include "app/bridge/picture_scaling.h"
#include "app/bridge/utils.h"
#include "base/system_log.h"
#include "platform/folders.h"
#include "platform/image_codec.h"
#include "platform/services/phone_services.h"
#include "platform/services/picture_service.h"
#include "platform/window.h"
#include "script/host/bridge.h"

namespace curtain {

using platform::Bitmap;
using platform::PictureService;

namespace {

constexpr int kSide = 90;
constexpr float kCropFrameTop = 100;
constexpr float kScaleLimit = 3;

PictureService& service()
{
    return *platform::phoneServices().pictures;
}

void save(const Bitmap& cropped)
{
    // The fixed name makes each new picture replace the last one.
    const std::string path = platform::folders().documents + "cropedHeadPic.png";
    const std::optional<Bitmap> scaled = QJUtils::imageByScalingToMaxSize(cropped, kSide);
    // A failed scaling leaves no PNG either, so the one test below covers scaling, encoding and
    // writing. After a failure the script hears nothing; the path is sent only once the file is
    // complete.
    const std::optional<Bytes> png = scaled ? platform::encodePng(*scaled) : std::nullopt;
    if (!png || !platform::writeFileAtomically(path, *png))
        return systemLog("could not save the head picture as " + path);
    Utils::sendToLua("cropedPath", path, "");
}

void crop(Bitmap picked)
{
    const platform::Window* window = platform::Window::current();
    const int width = window ? window->size().width : 0;
    // The frame is a square as wide as the window: a width of 320 gives 320 by 320, placed at 0,
    // 100.
    service().crop(std::move(picked), CCRect(0, kCropFrameTop, width, width), kScaleLimit, save);
}

void pick(PictureService::Source source)
{
    if (!service().isAvailable(source))
        return;
    // The front camera is asked about only when the source is the camera; for the album the flag
    // is false.
    service().pick(source, source == PictureService::Source::Camera && service().hasFrontCamera(), crop);
    systemLog("Picker View Controller is presented");
}

void showChooseHeadImage()
{
    // Each step is the callback of the one before: the chosen source goes to pick, the picture to
    // crop, and the cropped result to save.
    service().askForSource({.camera = "拍照", .album = "从相册中选取", .cancel = "取消"}, pick);
}

} // namespace

void registerHeadPictureBridge()
{
    CCLuaObjcBridge::registerClass("QJChooseHeadImage", {{"showChooseHeadImage", &showChooseHeadImage}});
}

} // namespace curtain
