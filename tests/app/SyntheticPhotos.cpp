/*
 * Draws made-up photographs from a kind and a seed, with no image files and no random state, so
 * the same request gives the same picture. Hashed lattice points are blended into smooth noise,
 * and layers of that noise give the texture. A shading function turns each point of the picture
 * into a colour by its kind, working in fractions of the width and height so that a scene keeps
 * its layout at any size. The pixels are drawn on a smaller image, then scaled to the size asked
 * for.
 */
#include "tests/app/SyntheticPhotos.h"

#include "tests/support/MixBits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tamri::test {
namespace {

// A value in [0, 1) for each point of an integer lattice, from the seed alone.
double latticeValue(int seed, int i, int j)
{
    // Unsigned arithmetic wraps round, so negative or large coordinates are fine. Dividing by 2 to
    // the 32nd keeps even the largest 32-bit result below 1.
    const std::uint32_t point = static_cast<std::uint32_t>(i) * 0x85ebca6bu ^ static_cast<std::uint32_t>(j) * 0xc2b2ae35u;
    return mixBits(static_cast<std::uint32_t>(seed) * 0x9e3779b9u ^ mixBits(point)) / 4294967296.0;
}

// Smoothly interpolated lattice values: soft shapes about one unit across.
double smoothNoise(int seed, double u, double v)
{
    const double i = std::floor(u), j = std::floor(v);
    // Maps 0 to 0, 0.5 to 0.5 and 1 to 1, and is level at both ends, so neighbouring cells meet
    // without a visible crease.
    const auto ease = [](double t) { return t * t * (3 - 2 * t); };
    const double fu = ease(u - i), fv = ease(v - j);
    const int ii = static_cast<int>(i), jj = static_cast<int>(j);
    const double top = latticeValue(seed, ii, jj) * (1 - fu) + latticeValue(seed, ii + 1, jj) * fu;
    const double bottom = latticeValue(seed, ii, jj + 1) * (1 - fu) + latticeValue(seed, ii + 1, jj + 1) * fu;
    return top * (1 - fv) + bottom * fv;
}

// Octaves of noise, each twice as fine and half as strong: the texture of clouds, hills and grass.
double fractalNoise(int seed, double u, double v, double scale, int octaves)
{
    // Dividing by the total strength keeps the result between 0 and 1 however many octaves there
    // are: two weigh 0.5 + 0.25 = 0.75. At least one is needed, or this divides zero by zero.
    double sum = 0, strength = 0.5, total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += strength * smoothNoise(seed + 101 * octave, u * scale, v * scale);
        total += strength;
        strength /= 2;
        scale *= 2;
    }
    return sum / total;
}

struct Shade {
    double red, green, blue;
};

// u and v run from 0 to 1 across and down the picture.
Shade shadeAt(PhotoKind kind, int seed, double u, double v)
{
    switch (kind) {
    case PhotoKind::Landscape: {
        // With v held at 0 the noise varies only across the picture, giving one skyline height per
        // column, between 0.35 and 0.65 of the way down.
        const double ridge = 0.35 + 0.3 * fractalNoise(seed, u, 0, 3, 5);
        if (v >= ridge) {
            const double n = fractalNoise(seed + 3, u, v, 12, 4);
            return {40 + 80 * n, 90 + 100 * n * (1 - v / 2), 30 + 40 * n};
        }
        const double sunU = 0.2 + 0.6 * latticeValue(seed, 7, 7), sunV = 0.1 + 0.15 * latticeValue(seed, 8, 8);
        if ((u - sunU) * (u - sunU) + (v - sunV) * (v - sunV) < 0.003)
            return {250, 250, 250};
        return {90 + 120 * v, 140 + 100 * v, 230 - 20 * v};
    }
    case PhotoKind::Clouds: {
        const double n = fractalNoise(seed, u, v, 4, 6);
        return {100 + 155 * n, 120 + 135 * n, 200 + 55 * n};
    }
    case PhotoKind::Portrait: {
        const double centre = 0.3 + 0.4 * latticeValue(seed, 1, 1);
        // An ellipse 0.18 by 0.28 in half-widths; inside it, dv below -0.6 is the dark top, which
        // ends at about v = 0.28.
        const double du = (u - centre) / 0.18, dv = (v - 0.45) / 0.28;
        if (du * du + dv * dv < 1)
            return dv < -0.6 ? Shade{40, 40, 40} : Shade{220 - 40 * dv, 170 - 40 * dv, 140 - 30 * dv};
        if (v > 0.75 && std::abs(u - centre) < 0.3)
            return {30 + 120 * latticeValue(seed, 2, 2), 40, 90};
        const double n = fractalNoise(seed, u, v, 3, 3);
        return {60 + 90 * n, 80 + 60 * n, 70 + 40 * n};
    }
    case PhotoKind::Night: {
        if (smoothNoise(seed + 9, u * 40, v * 40) > 0.93)
            return {230, 230, 230};
        const double n = fractalNoise(seed, u, v, 5, 4);
        return {10 + 20 * n, 12 + 18 * n, 25 + 30 * n};
    }
    case PhotoKind::Grass: {
        const double n = fractalNoise(seed, u, v, 40, 3);
        return {70 + 120 * n, 100 + 120 * n, 40 + 60 * n};
    }
    case PhotoKind::Snow: {
        const double n = fractalNoise(seed, u, v, 3, 4);
        const double drift = v > 0.6 + 0.1 * n ? 1 : 0;
        return {235 + 20 * n - 25 * drift, 238 + 17 * n - 20 * drift, 245 + 10 * n - 10 * drift};
    }
    }
    return {};
}

int channel(double value)
{
    // Rounds, then clamps, because qRgb keeps only the low eight bits: 256 would turn into 0.
    return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
}

} // namespace

const char* photoKindName(PhotoKind kind)
{
    switch (kind) {
    case PhotoKind::Landscape:
        return "landscape";
    case PhotoKind::Clouds:
        return "clouds";
    case PhotoKind::Portrait:
        return "portrait";
    case PhotoKind::Night:
        return "night";
    case PhotoKind::Grass:
        return "grass";
    case PhotoKind::Snow:
        return "snow";
    }
    return "?";
}

QImage syntheticPhoto(PhotoKind kind, int seed, QSize size)
{
    // Drawn at half the size and enlarged smoothly: a quarter of the noise to work out, which
    // tests under the sanitizers feel, and a camera's softness besides.
    const QSize drawnSize(std::max(1, size.width() / 2), std::max(1, size.height() / 2));
    QImage image(drawnSize, QImage::Format_RGB32);
    for (int y = 0; y < drawnSize.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < drawnSize.width(); ++x) {
            // Dividing by the width, not the width less one, keeps u below 1: 50 columns run from
            // 0 to 0.98.
            const Shade shade = shadeAt(kind, seed, double(x) / drawnSize.width(), double(y) / drawnSize.height());
            line[x] = qRgb(channel(shade.red), channel(shade.green), channel(shade.blue));
        }
    }
    // Goes to the exact size asked for, so the halving above loses nothing for odd sizes: 101 is
    // drawn at 50 and comes back as 101.
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace tamri::test
