// Synthesises the game's four sounds as RIFF WAVE files, so that no recording lives in git.
// Usage: wavgen OUTDIR   (writes 101.wav, 103.wav, 104.wav, 105.wav)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct SoundFormat {
    int sampleRate;
    int bitsPerSample;
    int dataBytes;
};

void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A LIST/INFO chunk with the sound's name: players must skip chunks they do not know.
std::vector<std::uint8_t> infoChunk(const std::string& name)
{
    std::string text = name + '\0';
    if (text.size() % 2)
        text += '\0';
    std::vector<std::uint8_t> chunk;
    putTag(chunk, "LIST");
    putLe(chunk, static_cast<std::uint32_t>(4 + 8 + text.size()), 4);
    putTag(chunk, "INFO");
    putTag(chunk, "INAM");
    putLe(chunk, static_cast<std::uint32_t>(text.size()), 4);
    chunk.insert(chunk.end(), text.begin(), text.end());
    return chunk;
}

// wave(t) gives the signal in -1..1 at time t seconds.
std::vector<std::uint8_t> makeWav(const SoundFormat& format, const std::string& name,
                                  const std::function<double(double)>& wave)
{
    const int bytesPerSample = format.bitsPerSample / 8;
    const int samples = format.dataBytes / bytesPerSample;
    std::vector<std::uint8_t> data;
    data.reserve(static_cast<std::size_t>(format.dataBytes));
    for (int i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / format.sampleRate;
        const double v = std::clamp(wave(t), -1.0, 1.0);
        if (bytesPerSample == 2)
            putLe(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32000.0))), 2);
        else
            data.push_back(static_cast<std::uint8_t>(std::lround(128.0 + v * 120.0)));
    }

    const std::vector<std::uint8_t> info = infoChunk(name);
    std::vector<std::uint8_t> file;
    putTag(file, "RIFF");
    putLe(file, static_cast<std::uint32_t>(4 + (8 + 16) + info.size() + (8 + data.size())), 4);
    putTag(file, "WAVE");
    putTag(file, "fmt ");
    putLe(file, 16, 4);
    putLe(file, 1, 2); // PCM
    putLe(file, 1, 2); // mono
    putLe(file, static_cast<std::uint32_t>(format.sampleRate), 4);
    putLe(file, static_cast<std::uint32_t>(format.sampleRate * bytesPerSample), 4);
    putLe(file, static_cast<std::uint32_t>(bytesPerSample), 2);
    putLe(file, static_cast<std::uint32_t>(format.bitsPerSample), 2);
    file.insert(file.end(), info.begin(), info.end());
    putTag(file, "data");
    putLe(file, static_cast<std::uint32_t>(data.size()), 4);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

// Short attack and release ramps keep the sounds free of clicks.
double envelope(double t, double length, double attack, double decayRate)
{
    const double rise = std::min(1.0, t / attack);
    const double fall = std::min(1.0, (length - t) / 0.02);
    return rise * std::max(0.0, fall) * std::exp(-decayRate * t);
}

// A struck metal plate: inharmonic partials that die away at different speeds.
double gong(double t, double length)
{
    struct Partial { double ratio, amplitude, decay; };
    static constexpr Partial partials[] = {
        {1.00, 0.50, 2.2}, {1.47, 0.30, 3.0}, {2.09, 0.22, 3.8},
        {2.56, 0.15, 4.5}, {3.43, 0.10, 6.0}, {4.17, 0.06, 8.0}};
    const double base = 98.0 * (1.0 + 0.01 * std::exp(-4.0 * t)); // the pitch settles after the strike
    double v = 0.0;
    for (const Partial& p : partials)
        v += p.amplitude * std::exp(-p.decay * t) * std::sin(kTwoPi * base * p.ratio * t);
    return v * envelope(t, length, 0.004, 0.0) * 0.95;
}

// A spring: a falling pitch with a fast wobble.
double boing(double t, double length)
{
    const double f0 = 420.0, f1 = 140.0;
    const double phase = kTwoPi * (f0 * t + (f1 - f0) * t * t / (2.0 * length)) +
                         2.5 * std::sin(kTwoPi * 11.0 * t);
    return 0.8 * std::sin(phase) * envelope(t, length, 0.005, 2.5);
}

// A rising four-note arpeggio, bright with odd harmonics; the last note rings on.
double fanfare(double t, double length)
{
    static constexpr double notes[] = {523.25, 659.25, 783.99, 1046.50};
    const double step = 0.16;
    const int index = std::min(3, static_cast<int>(t / step));
    const double local = t - index * step;
    const double f = notes[index];
    const double tone = std::sin(kTwoPi * f * t) + 0.33 * std::sin(3 * kTwoPi * f * t) +
                        0.2 * std::sin(5 * kTwoPi * f * t);
    const double noteEnvelope = std::min(1.0, local / 0.01) * std::exp(-(index == 3 ? 2.0 : 6.0) * local);
    return 0.75 * tone * noteEnvelope * envelope(t, length, 0.002, 0.0);
}

// A small bell: a few bright partials with a quick decay.
double chime(double t, double length)
{
    const double f = 1318.5;
    const double v = std::sin(kTwoPi * f * t) + 0.45 * std::sin(kTwoPi * f * 2.76 * t) * std::exp(-3.0 * t) +
                     0.25 * std::sin(kTwoPi * f * 5.4 * t) * std::exp(-6.0 * t);
    return 0.5 * v * envelope(t, length, 0.002, 4.5);
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];

    struct Sound {
        const char* file;
        const char* name;
        SoundFormat format;
        double (*wave)(double, double);
    };
    // Formats and lengths match the sounds the game has always shipped.
    const Sound sounds[] = {
        {"101.wav", "TAMRI gong", {44100, 16, 91436}, gong},
        {"103.wav", "TAMRI boing", {22050, 8, 22052}, boing},
        {"104.wav", "TAMRI fanfare", {22050, 8, 25088}, fanfare},
        {"105.wav", "TAMRI chime", {22050, 8, 16942}, chime},
    };
    for (const Sound& s : sounds) {
        const double length = static_cast<double>(s.format.dataBytes) /
                              (s.format.sampleRate * (s.format.bitsPerSample / 8));
        const auto bytes = makeWav(s.format, s.name, [&](double t) { return s.wave(t, length); });
        if (!writeFile(dir + "/" + s.file, bytes)) {
            std::fprintf(stderr, "wavgen: cannot write %s/%s\n", dir.c_str(), s.file);
            return 1;
        }
    }
    return 0;
}
