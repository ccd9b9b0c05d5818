#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/mixer.h"
#include "engine/audio/wav_writer.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/scope_exit.h"
#include "engine/scene/frame_phase.h"

namespace {

/// OpenAL's limiter lets peaks touch full scale, which in a recording could not be told from clipping.
constexpr float kLoopbackCeiling = 0.9f;

struct CloseDevice {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};

struct DestroyContext {
    void operator()(ALCcontext* context) const {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};

/// Each member needs those above it.
struct Output {
    std::unique_ptr<ALCdevice, CloseDevice> device;
    std::unique_ptr<ALCcontext, DestroyContext> context;
    std::optional<Mixer> mixer;
};

struct Loopback {
    Event<std::span<const StereoSample>> onMixed;
    std::vector<StereoSample> samples;
    double samplesDue = 0;
};

PerRun<Output> output;
PerRun<Loopback> loopback;

/// Without a sound card, the system's sound libraries print a screenful of their own errors.
ALCdevice* OpenDefaultDeviceQuietly() {
    const int realStderr = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    const ScopeExit restore([=] {
        dup2(realStderr, STDERR_FILENO);
        close(nowhere);
        close(realStderr);
    });
    return alcOpenDevice(nullptr);
}

/// Takes over the device, which may be null. `attributes` are pairs of a key and its value.
bool StartMixing(ALCdevice* device, std::vector<ALCint> attributes) {
    if (output->mixer) throw std::logic_error("a sound device is open already");
    output->device.reset(device);
    if (!device) return false;
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    output->context.reset(alcCreateContext(device, attributes.data()));
    if (!output->context || !alcMakeContextCurrent(output->context.get())) return false;
    output->mixer.emplace();
    OnFramePhase(FramePhase::Audio).Add([] {
        // The layers of one sound must change pitch in the same instant, or they drift out of phase.
        alcSuspendContext(output->context.get());
        output->mixer->Update();
        alcProcessContext(output->context.get());
    });
    return true;
}

void MixOneFrame() {
    loopback->samplesDue += Time::RealDelta() * AudioDevice::kLoopbackSampleRate;
    const auto count = static_cast<ALCsizei>(std::lround(loopback->samplesDue));
    loopback->samplesDue -= count;
    if (count <= 0) return;
    loopback->samples.resize(count);
    alcRenderSamplesSOFT(output->device.get(), loopback->samples.data(), count);
    for (auto& [left, right] : loopback->samples) {
        left *= kLoopbackCeiling;
        right *= kLoopbackCeiling;
    }
    loopback->onMixed.Raise(loopback->samples);
}

}  // namespace

bool AudioDevice::Open() {
    if (StartMixing(OpenDefaultDeviceQuietly(), {})) return true;
    Log::Warning("No sound device could be opened, so the game will be silent.");
    return false;
}

Event<std::span<const StereoSample>>& AudioDevice::OpenLoopback() {
    if (loopback.Existing()) return loopback->onMixed;
    const bool started = StartMixing(alcLoopbackOpenDeviceSOFT(nullptr),
                                     {ALC_FREQUENCY, kLoopbackSampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_HRTF_SOFT, ALC_FALSE});
    if (!started) throw FatalError("OpenAL's loopback device cannot be opened");
    OnFramePhase(FramePhase::Audio).Add(MixOneFrame);
    return loopback->onMixed;
}

void AudioDevice::RecordTo(const std::filesystem::path& file) {
    const auto writer = std::make_shared<WavWriter>(file, kLoopbackSampleRate);
    OpenLoopback().Add([writer](std::span<const StereoSample> samples) { writer->Append(samples); });
}
