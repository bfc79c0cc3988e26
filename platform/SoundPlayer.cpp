#include "platform/SoundPlayer.h"

#include "platform/SdlAudioLibrary.h"
#include "resources/ResourcePaths.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <algorithm>
#include <memory>
#include <utility>

namespace tamri {
namespace {

// How long a device may take nothing from the queue before it is given up on as stuck. A busy
// machine's device falls behind real time but goes on taking.
constexpr qint64 kStuckMs = 1000;
// How often the queue is looked at while a sound plays.
constexpr int kWatchMs = 5;

QByteArray soundBytes(int id)
{
    QFile file(soundResourcePath(id));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

struct WavFree {
    void operator()(Uint8* buffer) const { SdlAudioLibrary::get()->FreeWAV(buffer); }
};

} // namespace

SdlSoundPlayer::SdlSoundPlayer()
{
    connect(&m_watch, &QTimer::timeout, this, &SdlSoundPlayer::watch);
}

SdlSoundPlayer::~SdlSoundPlayer()
{
    if (m_audio != Audio::Ready || m_leaveOpen)
        return;
    const SdlAudioLibrary& sdl = *SdlAudioLibrary::get();
    for (const OpenDevice& open : m_devices)
        sdl.CloseAudioDevice(open.device);
    sdl.QuitSubSystem(SDL_INIT_AUDIO);
}

std::uint32_t SdlSoundPlayer::deviceFor(const SDL_AudioSpec& format)
{
    // A device stays open for the run: closing one waits for its mixing thread, which on some
    // drivers takes half a second, and every game end would pay it before the summary.
    for (const OpenDevice& open : m_devices)
        if (open.freq == format.freq && open.format == format.format && open.channels == format.channels)
            return open.device;
    SDL_AudioSpec wanted = format;
    const SDL_AudioDeviceID device = SdlAudioLibrary::get()->OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device != 0)
        m_devices.push_back({format.freq, format.format, format.channels, device});
    return device;
}

bool SdlSoundPlayer::ensureAudio()
{
    // Tried once: a machine without sound should not pay for a failed start-up at every game end.
    if (m_audio == Audio::Untried) {
        const SdlAudioLibrary* sdl = SdlAudioLibrary::get();
        m_audio = sdl && sdl->InitSubSystem(SDL_INIT_AUDIO) == 0 ? Audio::Ready : Audio::Unavailable;
    }
    return m_audio == Audio::Ready;
}

void SdlSoundPlayer::play(SoundId sound, std::function<void()> finished)
{
    finish(); // a sound still playing ends here, and what waited for it goes on
    // A sound that cannot play is over at once, yet still after this call, as a played one is.
    const auto skip = [this, &finished] {
        if (finished)
            QTimer::singleShot(0, this, std::move(finished));
    };
    const QByteArray bytes = soundBytes(static_cast<int>(sound));
    if (bytes.isEmpty() || !ensureAudio()) {
        skip();
        return;
    }

    const SdlAudioLibrary& sdl = *SdlAudioLibrary::get();
    SDL_AudioSpec format{};
    Uint8* rawBuffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* stream = sdl.RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    const SDL_AudioDeviceID device =
        stream && sdl.LoadWAV_RW(stream, 1, &format, &rawBuffer, &length) ? deviceFor(format) : 0;
    const std::unique_ptr<Uint8, WavFree> buffer(rawBuffer);
    if (device != 0)
        sdl.ClearQueuedAudio(device);
    // SDL copies the samples into its queue, so the buffer can go at once.
    if (device == 0 || sdl.QueueAudio(device, buffer.get(), length) != 0) {
        skip();
        return;
    }
    m_finished = std::move(finished);
    m_clock.start();
    m_playing = device;
    m_queued = length;
    m_tookAtMs = 0;
    // What has left the queue may still sit in the device's buffer.
    m_tailMs = format.freq > 0 ? qint64(format.samples) * 1000 / format.freq : 0;
    m_drainedAtMs = -1;
    sdl.PauseAudioDevice(device, 0);
    m_watch.start(kWatchMs);
}

void SdlSoundPlayer::watch()
{
    const qint64 now = m_clock.elapsed();
    const Uint32 queued = SdlAudioLibrary::get()->GetQueuedAudioSize(m_playing);
    if (queued < m_queued) {
        m_queued = queued;
        m_tookAtMs = now;
    }
    if (m_drainedAtMs < 0 && queued == 0)
        m_drainedAtMs = now;
    const bool playedOut = m_drainedAtMs >= 0 && now >= m_drainedAtMs + m_tailMs;
    if (playedOut || (queued > 0 && now >= m_tookAtMs + kStuckMs))
        finish();
}

void SdlSoundPlayer::finish()
{
    m_watch.stop();
    if (m_playing != 0)
        SdlAudioLibrary::get()->PauseAudioDevice(m_playing, 1);
    m_playing = 0;
    if (std::function<void()> finished = std::exchange(m_finished, {}))
        finished();
}

} // namespace tamri
