#pragma once
#include "puzzle/SoundId.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <vector>

struct SDL_AudioSpec;

namespace tamri {

// Starts one of the embedded sounds and returns at once; `finished` runs later on the calling thread, once the sound has played out (or at once,
// still later, when it cannot play). Tests replace it to see which sound was asked for.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(SoundId sound, std::function<void()> finished) = 0;
};

// Plays through SDL2's audio output, watched by a timer on the event loop, which nothing blocks.
// Every failure (no such sound, no audio device, a device that stops mid-play) is silent, and no
// sound is waited for much longer than itself. A new sound cuts one still playing short.
class SdlSoundPlayer final : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void play(SoundId sound, std::function<void()> finished) override;

    // For a program about to end: the output devices are left for the system to close. Closing
    // one waits for its mixing thread, which on some drivers takes most of a second each, and
    // the player would hold the program's end that long after its window has gone.
    void leaveDevicesOpenAtExit() { m_leaveOpen = true; }

private:
    bool ensureAudio();
    std::uint32_t deviceFor(const SDL_AudioSpec& format);
    void watch();
    void finish();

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

    // The sound under way: its device, when it must be over at the latest, what follows it.
    std::uint32_t m_playing = 0;
    QElapsedTimer m_clock;
    std::uint32_t m_queued = 0; // what the queue held at its last look
    qint64 m_tookAtMs = 0;      // when the device last took from the queue
    qint64 m_tailMs = 0;
    qint64 m_drainedAtMs = -1; // when the queue emptied, -1 before
    std::function<void()> m_finished;
    QTimer m_watch;
};

} // namespace tamri
