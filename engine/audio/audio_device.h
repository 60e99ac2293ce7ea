#pragma once
// AudioDevice: the one owner of the run's sound and haptics state: the play log, the haptics
// device's switches, and the output that makes sounds heard. A headless run (and every test) has no
// output: it plays nothing and logs every sound. The viewer installs an output that streams the
// clips. One per world (engine/core/world.h): a new world starts with an empty log and the haptics
// defaults.
#include "engine/audio/haptic_pattern.h"
#include "engine/audio/play_log.h"
#include "engine/core/world.h"

namespace seaside {

// Where started sounds go besides the log (the viewer's mixer). Not owned.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Start(const SoundRecord& sound) = 0;
};

class HapticsDevice {
public:
    // Whether the hardware can play patterns. Each call is a query of the device (counted, so that
    // callers can show they ask once).
    bool IsSupported();
    int SupportQueries() const { return _supportQueries; }
    void SetSupported(bool supported) { _supported = supported; }  // the platform (or a test) says

    // The global switch: while off, requested patterns are logged as not felt.
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool Enabled() const { return _enabled; }

    // Plays a pattern (never a plain vibration or controller rumble as a fallback); logged.
    void Play(HapticPattern pattern);

    void Reset();

private:
    bool _supported = true;
    bool _enabled = true;
    int _supportQueries = 0;
};

class AudioDevice {
public:
    // The current world's device.
    static AudioDevice& Current();

    PlayLog& Log() { return _log; }
    HapticsDevice& Haptics() { return _haptics; }
    void SetOutput(AudioOutput* output) { _output = output; }

    // Logs a started sound and hands it to the output, if any.
    void Start(const SoundRecord& sound);

private:
    friend struct detail::TypedModuleBox<AudioDevice>;
    AudioDevice() = default;

    PlayLog _log;
    HapticsDevice _haptics;
    AudioOutput* _output = nullptr;
};

// The text the headless report shows for sound and haptics.
std::string AudioSummary();

}  // namespace seaside
