/*
 * Records the game's mix through a virtual sound device. At the end of each frame, one frame's
 * worth of sound is mixed, turned into 16-bit samples and kept in memory. The destructor writes
 * the whole WAV file, so a restart must destroy this object before the next process can carry on
 * from that file.
 */
#include "tools/drive/listening.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/files.h"
#include "base/log.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/voices.h"
#include "engine/frame.h"
#include "engine/scene/time.h"
#include "tools/drive/command.h"
#include "tools/sound/wav.h"

namespace redoubt::drive {
namespace {

static_assert(synth::kSampleRate == Voices::kSampleRate, "the file is written at the rate that the mixer mixes at");

/// The mixer's volumes in decibels, by the names that the settings use: -80 is silent.
const LookSection kSound("sound", [] {
    Json::Members volumes;
    for (const std::string_view name : {AudioMixer::kMaster, AudioMixer::kMusic, AudioMixer::kSound}) {
        volumes.emplace_back(name, AudioMixer::Shared().Decibels(name));
    }
    return Json(std::move(volumes));
});

}  // namespace

Listening::Listening(std::filesystem::path file, bool resumes)
    : _file(std::move(file)), _frame(Voices::kChannels * std::lround(Voices::kSampleRate * kFrameSeconds)) {
    if (resumes && exists(_file)) {
        const std::string bytes = ReadFile(_file, SIZE_MAX).substr(synth::kWavHeaderSize);
        // The division drops an odd last byte. The samples are copied out because a string's bytes
        // need not be aligned for int16_t.
        _samples.resize(bytes.size() / sizeof(int16_t));
        std::memcpy(_samples.data(), bytes.data(), _samples.size() * sizeof(int16_t));
    }
    AudioManager::OpenVirtualDevice();
    Frame::OnEnd().Connect(this, &Listening::HearFrame);
}

Listening::~Listening() {
    AudioManager::CloseDevice();
    // A destructor must not throw, so a failed write is logged instead.
    if (!TryWriteFile(_file, synth::EncodeWav(_samples)))
        Log::Error("Cannot write what was heard to {}", _file.string());
}

void Listening::HearFrame() {
    AudioManager::MixNext(_frame);
    for (const float sample : _frame) {
        // Louder sums are clipped, as they would not fit 16 bits: 1.5 becomes 32767, and -1
        // becomes -32767.
        _samples.push_back(static_cast<int16_t>(std::lrint(std::clamp(sample, -1.f, 1.f) * INT16_MAX)));
    }
}

}  // namespace redoubt::drive
