#include "platform/linux/audio/openal_device.h"

#include "base/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <cstdlib>
#include <optional>

namespace curtain::platform {

namespace {

struct Output {
    std::optional<AudioDevices> selection;
    std::weak_ptr<ALCdevice> device;
    // Looking for a sound card is slow and noisy, so a search that has failed is not repeated.
    bool missing = false;
};

Output& output()
{
    static auto* instance = new Output;
    return *instance;
}

bool isLoopback()
{
    return selectedAudioDevices() == AudioDevices::loopback;
}

std::shared_ptr<ALCdevice> openDevice()
{
    if (output().missing)
        return nullptr;
    ALCdevice* device = isLoopback() ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) {
        output().missing = true;
        CCEngineLog("No sound output is available; sound is muted");
        return nullptr;
    }
    return {device, alcCloseDevice};
}

/// Any attribute restarts the device, which is audible; so the sound card hears of none once it is running.
std::vector<ALCint> contextAttributes(int sampleRate, bool isRunning)
{
    if (isLoopback()) {
        return {ALC_FREQUENCY,
                loopbackSampleRate,
                ALC_FORMAT_CHANNELS_SOFT,
                ALC_STEREO_SOFT,
                ALC_FORMAT_TYPE_SOFT,
                ALC_FLOAT_SOFT,
                0};
    }
    if (isRunning)
        return {0};
    return {ALC_FREQUENCY, sampleRate, 0};
}

void destroyContext(ALCcontext* context)
{
    if (alcGetCurrentContext() == context)
        alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

} // namespace

void selectAudioDevices(AudioDevices devices)
{
    output().selection = devices;
    // The library takes its backend from the environment alone, at its first call.
    if (devices != AudioDevices::system)
        setenv("ALSOFT_DRIVERS", "null", 1);
}

AudioDevices selectedAudioDevices()
{
    if (!output().selection)
        selectAudioDevices(AudioDevices::silent);
    return *output().selection;
}

OpenALContext createOpenALContext(int sampleRate)
{
    auto device = output().device.lock();
    const auto attributes = contextAttributes(sampleRate, device != nullptr);
    if (!device)
        output().device = device = openDevice();
    ALCcontext* context = device ? alcCreateContext(device.get(), attributes.data()) : nullptr;
    if (!context)
        return {};
    return {device, {context, destroyContext}};
}

std::vector<float> renderLoopback(std::size_t frames)
{
    std::vector<float> mix(frames * 2);
    if (const auto device = output().device.lock(); device && isLoopback())
        alcRenderSamplesSOFT(device.get(), mix.data(), static_cast<ALCsizei>(frames));
    return mix;
}

} // namespace curtain::platform
