/*
 * Renders a clip's synthesis description into mono float samples. SynthesiseClip walks the samples
 * once, adding frequency / rate to a running phase, and scales each waveform value by the gain and
 * the envelope. Without notes the pitch glides linearly from start to end; with notes each one
 * gets an equal share of the clip and its own envelope, and the glide is ignored.
 */
#include "engine/audio/clip_synthesis.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/math/random_stream.h"

namespace seaside {
namespace {

constexpr double kTau = 6.283185307179586;

// One period of the waveform at phase 0 … 1.
float Wave(Waveform wave, double phase) {
    switch (wave) {
        case Waveform::Sine: return static_cast<float>(std::sin(kTau * phase));
        case Waveform::Square: return phase < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle: return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
        case Waveform::Saw: return static_cast<float>(2 * phase - 1);
        case Waveform::Noise: break;
    }
    return 0;
}

// Where attack and release overlap, the lower ramp wins: with a length of 0.1, both ramps 0.08 and
// t = 0.06, attack gives 0.75 and release 0.04 / 0.08 = 0.5, so the level is 0.5.
float Envelope(const ClipSynthesis& s, double t, double length) {
    float level = 1;
    if (s.Attack > 0 && t < s.Attack) level = static_cast<float>(t / s.Attack);
    const double left = length - t;
    if (s.Release > 0 && left < s.Release) level = std::min(level, static_cast<float>(std::max(left, 0.0) / s.Release));
    return level;
}

}  // namespace

std::vector<float> SynthesiseClip(const AudioClip& clip, int sampleRate) {
    const ClipSynthesis& s = clip.Synthesis();
    const double rate = std::max(sampleRate, 1);
    const double length = clip.Length();
    const auto count = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(length * rate)));
    std::vector<float> samples(count);
    const double start = std::max(0.0f, s.Frequency);
    // An end frequency of 0 or less means no glide: the pitch stays at start.
    const double end = s.FrequencyEnd > 0 ? s.FrequencyEnd : start;
    const float gain = std::clamp(s.Gain, 0.0f, 1.0f);
    // Seeding from the clip's name makes repeated renders of a clip in one run draw the same
    // noise.
    RandomStream noise(std::hash<std::string>{}(clip.DisplayName()));
    float held = noise.Range(-1.0f, 1.0f);
    const std::size_t notes = s.Notes.size();
    double envelopeLength = length;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        double frequency = start + (end - start) * (length > 0 ? t / length : 0);
        double tInNote = t;
        if (notes > 0) {  // notes split the samples, so each edge falls on one sample exactly
            const std::size_t note = i * notes / count;
            // Rounding up finds the first sample that maps to this note. For 10 samples and 3
            // notes the notes begin at 0, 4 and 7.
            const std::size_t first = (note * count + notes - 1) / notes;
            const std::size_t next = ((note + 1) * count + notes - 1) / notes;
            frequency = std::max(0.0f, s.Notes[note]);
            tInNote = static_cast<double>(i - first) / rate;
            envelopeLength = static_cast<double>(next - first) / rate;
            if (frequency <= 0) {  // a rest
                samples[i] = 0;
                // Skipping the rest of the loop freezes the phase, so the next note picks up the
                // waveform where the last one left it.
                continue;
            }
        }
        const float value = s.Wave == Waveform::Noise ? held : Wave(s.Wave, phase);
        samples[i] = value * gain * Envelope(s, tInNote, envelopeLength);
        phase += frequency / rate;
        // Noise holds one random value per period, so frequency sets its coarseness: 1,000 Hz at a
        // rate of 8,000 draws a new value every 8 samples.
        if (phase >= 1) {
            phase -= std::floor(phase);
            held = noise.Range(-1.0f, 1.0f);
        }
    }
    return samples;
}

SEASIDE_REGISTER(ClipSynthesis) {
    t.Field("Wave", &ClipSynthesis::Wave)
        .Field("Frequency", &ClipSynthesis::Frequency)
        .Field("FrequencyEnd", &ClipSynthesis::FrequencyEnd)
        .Field("Attack", &ClipSynthesis::Attack)
        .Field("Release", &ClipSynthesis::Release)
        .Field("Gain", &ClipSynthesis::Gain)
        .Field("Notes", &ClipSynthesis::Notes);
}

}  // namespace seaside
