// Draws the game's sample pictures, so that no large binary lives in git.
// Usage: samplegen OUTDIR
// Each scene is drawn in coordinates relative to the picture, so every size shows the same scene.
// Flat colours and hard edges keep the stripes easy to follow once scrambled.
#include "puzzle/SampleSizes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

struct Rgb {
    std::uint8_t r, g, b;
    bool operator<(const Rgb& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
};

Rgb mix(Rgb a, Rgb b, double t)
{
    const auto lerp = [t](int x, int y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b)};
}

class Canvas {
public:
    Canvas(int width, int height) : m_w(width), m_h(height), m_pixels(std::size_t(width) * height) {}

    int width() const { return m_w; }
    int height() const { return m_h; }
    Rgb at(int x, int y) const { return m_pixels[std::size_t(y) * m_w + x]; }

    // Fills every pixel whose centre (in 0..1 picture units, y down) satisfies `inside`.
    // Fills every pixel whose centre (in 0..1 picture units, y down) satisfies `inside`, looking
    // only within the box (u0, v0)-(u1, v1).
    template <typename Inside, typename Paint>
    void fill(Inside inside, Paint paint, double u0 = 0, double v0 = 0, double u1 = 1, double v1 = 1)
    {
        const int x0 = std::max(0, int(u0 * m_w) - 1), x1 = std::min(m_w, int(u1 * m_w) + 2);
        const int y0 = std::max(0, int(v0 * m_h) - 1), y1 = std::min(m_h, int(v1 * m_h) + 2);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const double u = (x + 0.5) / m_w, v = (y + 0.5) / m_h;
                if (inside(u, v))
                    m_pixels[std::size_t(y) * m_w + x] = paint(u, v);
            }
    }
    template <typename Inside>
    void fill(Inside inside, Rgb colour, double u0 = 0, double v0 = 0, double u1 = 1, double v1 = 1)
    {
        fill(inside, [colour](double, double) { return colour; }, u0, v0, u1, v1);
    }

    // A circle of radius r measured in picture heights, so it stays round on any aspect.
    void disc(double cx, double cy, double r, Rgb colour)
    {
        const double aspect = double(m_w) / m_h;
        fill([=](double u, double v) { return std::hypot((u - cx) * aspect, v - cy) <= r; }, colour,
             cx - r / aspect, cy - r, cx + r / aspect, cy + r);
    }
    void rect(double x0, double y0, double x1, double y1, Rgb colour)
    {
        fill([=](double u, double v) { return u >= x0 && u < x1 && v >= y0 && v < y1; }, colour, x0, y0, x1, y1);
    }

private:
    int m_w, m_h;
    std::vector<Rgb> m_pixels;
};

// A small fixed generator: the pictures must come out the same on every build.
class Dice {
public:
    double next()
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(m_state >> 11) / double(1ULL << 53);
    }
private:
    std::uint64_t m_state = 0x5eed;
};

void drawBalloons(Canvas& c)
{
    c.fill([](double, double) { return true; },
           [](double, double v) { return mix({40, 110, 220}, {190, 225, 255}, v); });
    c.fill([](double u, double v) { return v > 0.86 + 0.03 * std::sin(u * 9.0); }, Rgb{70, 160, 60});
    static constexpr Rgb colours[] = {{230, 40, 50},  {250, 200, 30}, {40, 190, 90}, {150, 60, 200},
                                      {250, 120, 20}, {240, 90, 170}, {30, 160, 230}, {255, 255, 255}};
    Dice dice;
    for (int i = 0; i < 14; ++i) {
        const double cx = 0.07 + 0.86 * dice.next(), cy = 0.15 + 0.5 * dice.next();
        const double r = 0.05 + 0.05 * dice.next();
        const Rgb colour = colours[i % 8];
        const double aspect = double(c.width()) / c.height();
        c.fill([=](double u, double v) { return std::abs((u - cx) * aspect) < 0.003 && v > cy + r && v < cy + r + 0.22; },
               Rgb{60, 60, 60});
        c.disc(cx, cy, r, colour);
        c.disc(cx - r * 0.35 / aspect, cy - r * 0.35, r * 0.25, mix(colour, {255, 255, 255}, 0.6));
    }
}

void drawLighthouse(Canvas& c)
{
    c.fill([](double, double) { return true; },
           [](double, double v) { return mix({250, 150, 60}, {255, 230, 150}, v / 0.6); });
    c.disc(0.78, 0.3, 0.12, {255, 245, 200});
    c.fill([](double, double v) { return v > 0.6; },
           [](double u, double v) {
               const bool crest = std::fmod(u * 14 + std::sin(v * 60) * 0.3, 1.0) < 0.12;
               return crest ? Rgb{200, 230, 250} : mix({30, 110, 170}, {10, 40, 90}, (v - 0.6) / 0.4);
           });
    c.fill([](double u, double v) { return v > 0.55 && v < 0.75 && u < 0.45 - (v - 0.55) * 0.5 + 0.2 * std::sin(u * 7) * 0.1; },
           Rgb{90, 80, 70});
    // The tower: red and white bands that narrow toward the top.
    c.fill([](double u, double v) {
               const double half = 0.035 + 0.03 * (v - 0.15) / 0.45;
               return v > 0.15 && v < 0.6 && std::abs(u - 0.25) < half;
           },
           [](double, double v) { return int((v - 0.15) / 0.075) % 2 ? Rgb{255, 255, 255} : Rgb{210, 30, 40}; });
    c.rect(0.2, 0.09, 0.3, 0.15, {40, 40, 50});
    c.rect(0.215, 0.1, 0.285, 0.14, {255, 240, 120});
    c.fill([](double u, double v) { return v < 0.12 && v > 0.05 && std::abs(u - 0.25) < (0.12 - v) * 0.9; }, Rgb{210, 30, 40});
    // Beams of light.
    c.fill([](double u, double v) {
               const double dy = v - 0.12, dx = u - 0.25;
               return dx > 0.06 && std::abs(dy) < dx * 0.12 && v < 0.58;
           },
           [&c](double u, double v) {
               const int x = std::min(c.width() - 1, int(u * c.width())), y = std::min(c.height() - 1, int(v * c.height()));
               return mix(c.at(x, y), {255, 255, 210}, 0.55);
           });
}

void drawMosaic(Canvas& c)
{
    static constexpr Rgb colours[] = {{220, 50, 47},  {38, 139, 210}, {133, 153, 0},  {181, 137, 0},
                                      {211, 54, 130}, {42, 161, 152}, {108, 113, 196}, {203, 75, 22},
                                      {250, 250, 240}, {20, 30, 40}};
    const int cols = 12, rows = 9;
    Dice dice;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            const double x0 = double(i) / cols, y0 = double(j) / rows, w = 1.0 / cols, h = 1.0 / rows;
            const Rgb back = colours[int(dice.next() * 10) % 10];
            Rgb front = colours[int(dice.next() * 10) % 10];
            if (front.r == back.r && front.g == back.g)
                front = colours[(int(dice.next() * 9) + 1) % 10];
            c.rect(x0, y0, x0 + w, y0 + h, back);
            const int shape = int(dice.next() * 3);
            c.fill([=](double u, double v) {
                       const double a = (u - x0) / w, b = (v - y0) / h;
                       if (a < 0 || a >= 1 || b < 0 || b >= 1)
                           return false;
                       switch (shape) {
                       case 0: return std::hypot(a - 0.5, b - 0.5) < 0.36;
                       case 1: return b > a;
                       default: return std::abs(a - 0.5) + std::abs(b - 0.5) < 0.42;
                       }
                   },
                   front);
        }
    // Grout lines between the tiles.
    c.fill([=](double u, double v) {
               return std::fmod(u * cols, 1.0) < 0.04 || std::fmod(v * rows, 1.0) < 0.04;
           },
           Rgb{235, 225, 200});
}

void drawGarden(Canvas& c)
{
    c.rect(0, 0, 1, 0.55, {140, 200, 250});
    c.disc(0.12, 0.14, 0.08, {255, 220, 40});
    c.rect(0, 0.55, 1, 1, {60, 150, 50});
    // A picket fence.
    c.fill([](double u, double v) {
               const double f = std::fmod(u * 24, 1.0);
               return (v > 0.42 && v < 0.6 && f > 0.2 && f < 0.75 && v > 0.42 + std::abs(f - 0.475) * 0.1) ||
                      (v > 0.47 && v < 0.5) || (v > 0.54 && v < 0.57);
           },
           Rgb{245, 245, 235});
    static constexpr Rgb petals[] = {{230, 40, 60}, {250, 210, 0}, {180, 80, 220}, {255, 130, 180}, {255, 255, 255}, {250, 120, 20}};
    Dice dice;
    for (int i = 0; i < 22; ++i) {
        const double cx = 0.04 + 0.92 * dice.next(), cy = 0.62 + 0.3 * dice.next();
        const double r = 0.02 + 0.025 * dice.next();
        const double aspect = double(c.width()) / c.height();
        c.fill([=](double u, double v) { return std::abs((u - cx) * aspect) < 0.004 && v > cy && v < cy + 0.12; },
               Rgb{30, 100, 30});
        const Rgb colour = petals[i % 6];
        for (int k = 0; k < 6; ++k) {
            const double angle = k * 3.14159265 / 3;
            c.disc(cx + std::cos(angle) * r / aspect, cy + std::sin(angle) * r, r * 0.6, colour);
        }
        c.disc(cx, cy, r * 0.5, {250, 190, 20});
    }
}

void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The palette of an 8-bit picture: its own colours when there are few enough, else a colour cube.
std::vector<Rgb> paletteFor(const Canvas& c)
{
    std::map<Rgb, int> seen;
    for (int y = 0; y < c.height() && seen.size() <= 256; ++y)
        for (int x = 0; x < c.width(); ++x)
            seen.emplace(c.at(x, y), 0);
    std::vector<Rgb> palette;
    if (seen.size() <= 256) {
        for (const auto& entry : seen)
            palette.push_back(entry.first);
        palette.resize(256, Rgb{0, 0, 0}); // the classic full table that every reader knows
        return palette;
    }
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 7; ++g)
            for (int b = 0; b < 6; ++b)
                palette.push_back({std::uint8_t(r * 51), std::uint8_t(g * 255 / 6), std::uint8_t(b * 51)});
    palette.resize(256, Rgb{0, 0, 0});
    return palette;
}

int nearest(const std::vector<Rgb>& palette, Rgb colour)
{
    int best = 0, bestDistance = 1 << 30;
    for (int i = 0; i < int(palette.size()); ++i) {
        const int dr = palette[i].r - colour.r, dg = palette[i].g - colour.g, db = palette[i].b - colour.b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance)
            best = i, bestDistance = distance;
    }
    return best;
}

std::vector<std::uint8_t> encodeBmp(const Canvas& c, int bits)
{
    const std::vector<Rgb> palette = bits == 8 ? paletteFor(c) : std::vector<Rgb>{};
    const int rowBytes = bits == 8 ? c.width() : 3 * c.width();
    const int stride = (rowBytes + 3) & ~3;
    const std::uint32_t paletteBytes = static_cast<std::uint32_t>(palette.size() * 4);
    const std::uint32_t offset = 54 + paletteBytes;
    const std::uint32_t imageBytes = static_cast<std::uint32_t>(stride) * c.height();

    std::vector<std::uint8_t> out;
    out.reserve(offset + imageBytes);
    out.push_back('B');
    out.push_back('M');
    putLe(out, offset + imageBytes, 4);
    putLe(out, 0, 4);
    putLe(out, offset, 4);
    putLe(out, 40, 4);
    putLe(out, static_cast<std::uint32_t>(c.width()), 4);
    putLe(out, static_cast<std::uint32_t>(c.height()), 4);
    putLe(out, 1, 2);
    putLe(out, static_cast<std::uint32_t>(bits), 2);
    putLe(out, 0, 4);
    putLe(out, imageBytes, 4);
    putLe(out, 2835, 4); // 72 dpi
    putLe(out, 2835, 4);
    putLe(out, 0, 4); // every palette entry is used
    putLe(out, 0, 4);
    for (const Rgb& p : palette) {
        out.push_back(p.b);
        out.push_back(p.g);
        out.push_back(p.r);
        out.push_back(0);
    }
    std::map<Rgb, int> index;
    for (int y = c.height() - 1; y >= 0; --y) { // bottom row first
        for (int x = 0; x < c.width(); ++x) {
            const Rgb p = c.at(x, y);
            if (bits == 8) {
                auto [it, fresh] = index.emplace(p, 0);
                if (fresh)
                    it->second = nearest(palette, p);
                out.push_back(static_cast<std::uint8_t>(it->second));
            } else {
                out.push_back(p.b);
                out.push_back(p.g);
                out.push_back(p.r);
            }
        }
        out.insert(out.end(), std::size_t(stride - rowBytes), 0);
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    struct Scene { const char* name; int bits; void (*draw)(Canvas&); };
    const Scene scenes[] = {{"balloons", 24, drawBalloons}, {"lighthouse", 24, drawLighthouse},
                            {"mosaic", 8, drawMosaic},      {"garden", 8, drawGarden}};
    for (const Scene& scene : scenes)
        for (const auto& [w, h] : tamri::kSampleSizes) {
            Canvas canvas(w, h);
            scene.draw(canvas);
            const std::string path = std::string(argv[1]) + "/" + scene.name + "-" + std::to_string(w) + "x" +
                                     std::to_string(h) + ".bmp";
            const std::vector<std::uint8_t> bytes = encodeBmp(canvas, scene.bits);
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!out) {
                std::fprintf(stderr, "samplegen: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    return 0;
}
