// Clips described in content instead of recorded: the samples a description renders to, and how the
// description is read from a clip's file.
#include "engine/audio/clip_synthesis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/registry.h"

namespace seaside {
namespace {

// Renders described clips at 8000 samples a second and checks the resulting floats by counting and
// comparing them. Clip() wraps a description in an AudioClip, SynthesiseClip turns that into
// samples, and SignChanges measures pitch without relying on exact sample values. The fixed rate
// turns times into whole sample indices, so 0.05 s is 400 samples, and the indices written in the
// tests hold for this rate alone. The last test renders nothing: it feeds JSON through the
// registry, with Errors collecting what the reader reports.
constexpr int kRate = 8000;

AudioClip Clip(float length, const ClipSynthesis& s, const std::string& name = "tone") {
    AudioClip clip;
    clip.SetName(name);
    clip.SetLength(length);
    clip.SetSynthesis(s);
    return clip;
}

int SignChanges(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    int changes = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++changes;
    return changes;
}

TEST(ClipSynthesisTest, EveryWaveformLastsTheClipAndStaysWithinItsGainAndEnvelope) {
    for (const Waveform wave : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Noise}) {
        SCOPED_TRACE(static_cast<int>(wave));
        ClipSynthesis s;
        s.Wave = wave;
        s.Frequency = 200;
        s.Gain = 0.4f;
        s.Attack = 0.05f;
        s.Release = 0.1f;
        const std::vector<float> samples = SynthesiseClip(Clip(0.5f, s), kRate);
        ASSERT_EQ(samples.size(), 4000u);
        float loudest = 0;
        for (float v : samples) loudest = std::max(loudest, std::fabs(v));
        EXPECT_LE(loudest, 0.4f + 1e-5f);
        EXPECT_GT(loudest, 0.2f) << "the clip is heard";
        EXPECT_EQ(samples.front(), 0.0f) << "fades in from silence";
        // The release spans 0.1 × 8000 = 800 samples, so the last one may be at most two steps
        // from zero: 0.4 × 2 / 800 = 0.001.
        EXPECT_LT(std::fabs(samples.back()), 0.4f * 2 / 800 + 1e-5f) << "fades out to silence";
        EXPECT_LE(std::fabs(samples[100]), 0.4f * 100 / 400 + 1e-5f) << "still rising during the attack";
    }
}

TEST(ClipSynthesisTest, PitchGlidesFromTheStartToTheEndFrequency) {
    ClipSynthesis s;
    s.Frequency = 200;
    s.FrequencyEnd = 800;
    s.Attack = s.Release = 0;
    const std::vector<float> samples = SynthesiseClip(Clip(1.0f, s), kRate);
    // Two sign changes per period: about 2 × 212 in the first tenth, 2 × 788 in the last.
    EXPECT_NEAR(SignChanges(samples, 0, 800) / 2.0, 21.5, 2);
    // If the glide is linear, the last tenth averages 770 Hz, which is 77 periods in 0.1 s.
    EXPECT_NEAR(SignChanges(samples, 7200, 8000) / 2.0, 77.0, 2);
}

TEST(ClipSynthesisTest, NoiseIsTheSameEveryTimeForAClipAndDiffersBetweenClips) {
    ClipSynthesis s;
    s.Wave = Waveform::Noise;
    s.Frequency = 4000;
    EXPECT_EQ(SynthesiseClip(Clip(0.2f, s, "splash"), kRate), SynthesiseClip(Clip(0.2f, s, "splash"), kRate));
    // The two clips differ in nothing but their name, so the name must feed the noise.
    EXPECT_NE(SynthesiseClip(Clip(0.2f, s, "splash"), kRate), SynthesiseClip(Clip(0.2f, s, "rain"), kRate));
}

TEST(ClipSynthesisTest, ATuneGivesEachNoteAnEqualShareWithItsOwnPitchAndRestsAreSilent) {
    ClipSynthesis s;
    // Three notes share 0.3 s, 800 samples each; the frequency 0 in the middle is the rest.
    s.Notes = {200, 0, 400};
    s.Attack = 0.01f;
    s.Release = 0.02f;
    const std::vector<float> samples = SynthesiseClip(Clip(0.3f, s), kRate);
    ASSERT_EQ(samples.size(), 2400u);
    EXPECT_NEAR(SignChanges(samples, 0, 800) / 2.0, 20, 2);
    EXPECT_NEAR(SignChanges(samples, 1600, 2400) / 2.0, 40, 2);
    EXPECT_TRUE(std::all_of(samples.begin() + 800, samples.begin() + 1600, [](float v) { return v == 0; }));
    // Each note fades in and out on its own, so a looping tune never clicks at a note's edge.
    EXPECT_EQ(samples[1600], 0.0f);
    // The 0.02 s release is 160 samples, so the limit is 0.5 × 2 / 160 = 0.00625.
    EXPECT_LT(std::fabs(samples[799]), 0.5f * 2 / 160 + 1e-5f);
    EXPECT_LT(std::fabs(samples.back()), 0.5f * 2 / 160 + 1e-5f);
}

TEST(ClipSynthesisTest, AClipWithoutLengthStillRendersOneSilentSample) {
    const std::vector<float> samples = SynthesiseClip(Clip(0, ClipSynthesis{}), kRate);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0], 0.0f);
}

// Keeps each error as "pointer: message" so tests can search for the field it names. References
// are dropped silently, so this context suits only fields that hold none.
struct Errors : LoadContext {
    std::vector<std::string> messages;
    void Error(const std::string& pointer, const std::string& message) override { messages.push_back(pointer + ": " + message); }
    void ResolveReference(const Json&, const std::string&, const TypeInfo*, std::function<void(Object*)>) override {}
};

TEST(ClipSynthesisTest, ADescriptionIsReadFromTheClipsFieldsAndAnUnknownWaveformIsAnError) {
    AudioClip clip;
    Errors errors;
    Registry::ReadFields(AudioClip::StaticType(), &clip,
               Json::parse(R"({"_length": 0.3, "_synthesis": {"Wave": "Square", "Frequency": 660, "Gain": 0.25}})"),
               errors, "");
    EXPECT_TRUE(errors.messages.empty());
    EXPECT_EQ(clip.Synthesis().Wave, Waveform::Square);
    EXPECT_EQ(clip.Synthesis().Frequency, 660.0f);
    EXPECT_EQ(clip.Synthesis().Gain, 0.25f);
    EXPECT_EQ(clip.Synthesis().Release, ClipSynthesis{}.Release) << "unwritten values keep their defaults";

    // Reuses the same collector, which was empty after the first read, so the single message
    // belongs to this one.
    Registry::ReadFields(AudioClip::StaticType(), &clip, Json::parse(R"({"_synthesis": {"Wave": "Chirp"}})"), errors, "");
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("/_synthesis/Wave"), std::string::npos) << errors.messages[0];
}

}  // namespace
}  // namespace seaside
