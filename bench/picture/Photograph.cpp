/*
 * Computes an artificial landscape whose colours depend on each pixel's position as a fraction of
 * the width and height, with noise from a generator that starts from the same state on each call,
 * so equal sizes give identical pixels.
 */
#include "bench/picture/Photograph.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tamri::bench {

QImage photograph(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::uint32_t state = 1;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1103515245u + 12345u;
            // Three bits of the state, 0 to 7, shifted to -4 to 3; all three channels share it.
            const int noise = int(state >> 16 & 7) - 4;
            const double u = double(x) / width, v = double(y) / height;
            const double sky = 150 + 80 * std::sin(3 * u + 2 * v) * std::cos(5 * v);
            const bool hill = v > 0.55 + 0.1 * std::sin(9 * u);
            const int red = int(hill ? 60 + 40 * u : sky * 0.6) + noise;
            const int green = int(hill ? 120 + 50 * std::sin(40 * u) * std::sin(30 * v) : sky * 0.8) + noise;
            const int blue = int(hill ? 40 : sky) + noise;
            line[x] = qRgb(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
        }
    }
    return image;
}

} // namespace tamri::bench
