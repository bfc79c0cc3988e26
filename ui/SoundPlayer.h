#pragma once
#include <cstdint>
#include <vector>

struct SDL_AudioSpec;

namespace tamri {

// Plays one of the embedded sounds (101 gong, 103 boing, 104 fanfare, 105 chime) and returns
// when it has finished. Tests replace it to see which sound was asked for.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(int id) = 0;
};

// Plays through SDL2's audio output. Every failure (no such sound, no audio device, a device that
// stops mid-play) is silent, and no call blocks much longer than the sound itself.
class SdlSoundPlayer final : public SoundPlayer {
public:
    SdlSoundPlayer() = default;
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void play(int id) override;

    // For a program about to end: the output devices are left for the system to close. Closing
    // one waits for its mixing thread, which on some drivers takes most of a second each, and
    // the player would hold the program's end that long after its window has gone.
    void leaveDevicesOpenAtExit() { m_leaveOpen = true; }

private:
    bool ensureAudio();
    std::uint32_t deviceFor(const SDL_AudioSpec& format);

    // One open output per sound format (rate, sample type, channels).
    struct OpenDevice {
        int freq;
        unsigned format;
        unsigned channels;
        std::uint32_t device;
    };
    std::vector<OpenDevice> m_devices;

    enum class Audio { Untried, Ready, Unavailable };
    Audio m_audio = Audio::Untried;
    bool m_leaveOpen = false;
};

} // namespace tamri
