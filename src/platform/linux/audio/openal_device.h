#pragma once

// The OpenAL devices behind the choice of selectAudioDevices.

#include "platform/audio_devices.h"

#include <AL/alc.h>

#include <memory>

namespace curtain::platform {

AudioDevices selectedAudioDevices();

/// A context, and the share in the output device that keeps the device open.
struct OpenALContext {
    std::shared_ptr<ALCdevice> device;
    std::shared_ptr<ALCcontext> context;
};

/// Opens the output device if need be. Without sound output the answer holds no context.
OpenALContext createOpenALContext(int sampleRate);

} // namespace curtain::platform
