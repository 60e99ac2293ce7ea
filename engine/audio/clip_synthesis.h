#pragma once
// ClipSynthesis: how a clip sounds, described in content instead of shipped as a recording: one
// waveform whose pitch glides from Frequency to FrequencyEnd over the clip, shaped by a linear
// attack and release. With Notes the clip is a tune instead: the notes share the clip's length
// equally, each at its own pitch (0 Hz is a rest) with its own attack and release, so a looping
// tune repeats without a click. SynthesiseClip renders it; the engine never plays it (a headless run only logs
// sounds), the viewer's output does. Noise comes from a generator seeded by the clip's name, so a
// clip sounds the same on every run.
#include <cstdint>
#include <vector>
#include <vector>

#include "engine/core/registry.h"

namespace seaside {

class AudioClip;

enum class Waveform : std::uint8_t { Sine, Square, Triangle, Saw, Noise };

template <>
struct EnumNames<Waveform> {
    static constexpr bool defined = true;
    static constexpr std::pair<Waveform, const char*> values[] = {{Waveform::Sine, "Sine"},
                                                                  {Waveform::Square, "Square"},
                                                                  {Waveform::Triangle, "Triangle"},
                                                                  {Waveform::Saw, "Saw"},
                                                                  {Waveform::Noise, "Noise"}};
};

struct ClipSynthesis {
    SEASIDE_RECORD(ClipSynthesis)

public:
    Waveform Wave = Waveform::Sine;
    float Frequency = 440;    // Hz at the start; for noise, how often a new random value is drawn
    float FrequencyEnd = 0;   // Hz at the end; 0 keeps Frequency
    float Attack = 0.005f;    // seconds from silence to full level
    float Release = 0.05f;    // seconds from full level to silence at the end of the clip
    float Gain = 0.5f;        // full level, 0 … 1
    std::vector<float> Notes;  // Hz per equal step of the clip; empty: one glide over the whole clip
};

// The clip's samples: mono, -1 … 1, Length() seconds at `sampleRate` samples per second (at least
// one sample for a clip of any length). A looping clip is rendered once; its player repeats it.
std::vector<float> SynthesiseClip(const AudioClip& clip, int sampleRate);

}  // namespace seaside
