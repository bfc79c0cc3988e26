// The four embedded sounds: their formats and lengths, and playing them without a sound card.
#include "platform/SoundPlayer.h"
#include "resources/ResourcePaths.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include <cstdlib>
#include <optional>
#include <string>

namespace tamri {
namespace {

struct WavFormat {
    int channels = 0, sampleRate = 0, bitsPerSample = 0, dataBytes = 0;
    bool pcm = false;
};

quint32 le(const QByteArray& bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<quint8>(bytes[at + i]);
    return value;
}

// Walks the RIFF chunks as a player does, skipping the ones it does not know.
WavFormat readWav(const QByteArray& bytes)
{
    WavFormat format;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return format;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = le(bytes, at + 4, 4);
        if (id == "fmt ") {
            format.pcm = le(bytes, at + 8, 2) == 1;
            format.channels = int(le(bytes, at + 10, 2));
            format.sampleRate = int(le(bytes, at + 12, 4));
            format.bitsPerSample = int(le(bytes, at + 22, 2));
        } else if (id == "data") {
            format.dataBytes = int(size);
        }
        at += 8 + size + (size & 1);
    }
    return format;
}

QByteArray resource(int id)
{
    QFile file(soundResourcePath(id));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Sounds, EachIsMonoPcmOfItsRateDepthAndLength)
{
    struct Case { int id, sampleRate, bits, dataBytes; };
    for (const Case& c : {Case{101, 44100, 16, 91436}, Case{103, 22050, 8, 22052}, Case{104, 22050, 8, 25088},
                          Case{105, 22050, 8, 16942}}) {
        const WavFormat format = readWav(resource(c.id));
        EXPECT_TRUE(format.pcm) << c.id;
        EXPECT_EQ(format.channels, 1) << c.id;
        EXPECT_EQ(format.sampleRate, c.sampleRate) << c.id;
        EXPECT_EQ(format.bitsPerSample, c.bits) << c.id;
        EXPECT_EQ(format.dataBytes, c.dataBytes) << c.id;
    }
}

// Sets an environment variable for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// Plays a sound to its end, as the game does: play() returns at once, and the event loop runs
// until the player says the sound is over.
struct PlayedSound {
    bool returnedAtOnce = false; // play() came back before the sound was over
    bool finished = false;       // the player said so, once
};

PlayedSound playToTheEnd(SdlSoundPlayer& player, int id)
{
    PlayedSound played;
    int calls = 0;
    player.play(static_cast<SoundId>(id), [&calls] { ++calls; });
    played.returnedAtOnce = calls == 0;
    played.finished = QTest::qWaitFor([&calls] { return calls > 0; }, 10000);
    QTest::qWait(0); // a second call would have been queued by now
    EXPECT_LE(calls, 1) << "the end of a sound is told once";
    return played;
}

// What a player plays into SDL's disk driver, which plays in real time into a file: the bytes
// written by the time it says the sound is over.
qint64 bytesPlayedToDisk(int id, PlayedSound* played = nullptr)
{
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("played.raw"));
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    const ScopedEnvironment file("SDL_DISKAUDIOFILE", qPrintable(output));
    SdlSoundPlayer player;
    const PlayedSound result = playToTheEnd(player, id);
    if (played)
        *played = result;
    return QFileInfo(output).size();
}

TEST(Sounds, TheEndOfASoundIsToldOnceTheWholeSoundHasGoneOut)
{
    // An end told early would leave most of the samples unwritten.
    PlayedSound played;
    EXPECT_GE(bytesPlayedToDisk(103, &played), readWav(resource(103)).dataBytes) << "the sound was cut short";
    EXPECT_TRUE(played.returnedAtOnce) << "play() waits for nothing";
    EXPECT_TRUE(played.finished);
}

TEST(Sounds, AMissingSoundOrAudioDriverIsSilentAndOverAtOnce)
{
    PlayedSound played;
    EXPECT_EQ(bytesPlayedToDisk(999, &played), 0) << "a sound that does not exist plays nothing";
    EXPECT_TRUE(played.returnedAtOnce) << "even a skipped sound ends after the call, never inside it";
    EXPECT_TRUE(played.finished);
    // No device at all: every sound is skipped, and the player is still usable afterwards.
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    SdlSoundPlayer noDevice;
    EXPECT_TRUE(playToTheEnd(noDevice, 101).finished);
    EXPECT_TRUE(playToTheEnd(noDevice, 103).finished);
}

TEST(Sounds, ANewSoundCutsTheOneStillPlayingShortAndItsEndIsToldFirst)
{
    QTemporaryDir folder;
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    const ScopedEnvironment file("SDL_DISKAUDIOFILE", qPrintable(folder.filePath(QStringLiteral("played.raw"))));
    SdlSoundPlayer player;
    std::vector<int> ended;
    player.play(SoundId::Gong, [&ended] { ended.push_back(101); });
    player.play(SoundId::Quit, [&ended] { ended.push_back(103); });
    EXPECT_EQ(ended, std::vector<int>{101}) << "the gong's end comes with the next sound";
    EXPECT_TRUE(QTest::qWaitFor([&ended] { return ended.size() == 2; }, 10000));
    EXPECT_EQ(ended, (std::vector<int>{101, 103}));
}

} // namespace
} // namespace tamri
