#include "ui/SoundPlayer.h"

#include "resources/ResourcePaths.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <SDL.h>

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
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

} // namespace

SdlSoundPlayer::~SdlSoundPlayer()
{
    if (m_audio == Audio::Ready)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundPlayer::ensureAudio()
{
    // Tried once: a machine without sound should not pay for a failed start-up at every game end.
    if (m_audio == Audio::Untried)
        m_audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? Audio::Ready : Audio::Unavailable;
    return m_audio == Audio::Ready;
}

void SdlSoundPlayer::play(int id)
{
    const QByteArray bytes = soundBytes(id);
    if (bytes.isEmpty() || !ensureAudio())
        return;

    SDL_AudioSpec format{};
    Uint8* rawBuffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &format, &rawBuffer, &length))
        return;
    const std::unique_ptr<Uint8, WavFree> buffer(rawBuffer);

    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device == 0)
        return;

    const int bytesPerSecond = format.freq * format.channels * static_cast<int>(SDL_AUDIO_BITSIZE(format.format) / 8);
    const qint64 soundMs = bytesPerSecond > 0 ? qint64(length) * 1000 / bytesPerSecond : 0;
    QElapsedTimer clock;
    clock.start();
    if (SDL_QueueAudio(device, buffer.get(), length) == 0) {
        SDL_PauseAudioDevice(device, 0);
        // The call is synchronous on purpose: the summary box comes after the sound.
        while (SDL_GetQueuedAudioSize(device) > 0 && clock.elapsed() < soundMs + kGraceMs)
            SDL_Delay(5);
        // What has left the queue may still sit in the device's buffer.
        const qint64 tailMs = format.freq > 0 ? qint64(format.samples) * 1000 / format.freq : 0;
        const qint64 remaining = std::min(tailMs, soundMs + kGraceMs - clock.elapsed());
        if (remaining > 0)
            SDL_Delay(static_cast<Uint32>(remaining));
    }
    SDL_CloseAudioDevice(device);
}

} // namespace tamri
