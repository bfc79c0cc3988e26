#include "ui/SoundPlayer.h"

#include "resources/ResourcePaths.h"
#include "ui/SdlAudioLibrary.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QThread>

#include <algorithm>
#include <memory>

namespace tamri {
namespace {

// Time allowed beyond the sound's own length before a stuck device is given up on.
constexpr qint64 kGraceMs = 300;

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

void SdlSoundPlayer::play(int id)
{
    const QByteArray bytes = soundBytes(id);
    if (bytes.isEmpty() || !ensureAudio())
        return;

    const SdlAudioLibrary& sdl = *SdlAudioLibrary::get();
    SDL_AudioSpec format{};
    Uint8* rawBuffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* stream = sdl.RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    if (!stream || !sdl.LoadWAV_RW(stream, 1, &format, &rawBuffer, &length))
        return;
    const std::unique_ptr<Uint8, WavFree> buffer(rawBuffer);

    const SDL_AudioDeviceID device = deviceFor(format);
    if (device == 0)
        return;

    const int bytesPerSecond = format.freq * format.channels * static_cast<int>(SDL_AUDIO_BITSIZE(format.format) / 8);
    const qint64 soundMs = bytesPerSecond > 0 ? qint64(length) * 1000 / bytesPerSecond : 0;
    QElapsedTimer clock;
    clock.start();
    sdl.ClearQueuedAudio(device);
    if (sdl.QueueAudio(device, buffer.get(), length) == 0) {
        sdl.PauseAudioDevice(device, 0);
        // The call is synchronous on purpose: the summary box comes after the sound.
        while (sdl.GetQueuedAudioSize(device) > 0 && clock.elapsed() < soundMs + kGraceMs)
            QThread::msleep(5);
        // What has left the queue may still sit in the device's buffer.
        const qint64 tailMs = format.freq > 0 ? qint64(format.samples) * 1000 / format.freq : 0;
        const qint64 remaining = std::min(tailMs, soundMs + kGraceMs - clock.elapsed());
        if (remaining > 0)
            QThread::msleep(static_cast<unsigned long>(remaining));
    }
    sdl.PauseAudioDevice(device, 1);
}

} // namespace tamri
