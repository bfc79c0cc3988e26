#pragma once
#include <QImage>

namespace tamri::bench {

// Smooth shapes and gradients with a little sensor-like noise, as a photograph has; the same
// scene at every size.
QImage photograph(int width, int height);

} // namespace tamri::bench
