#pragma once
#include <cstdint>

// A picture's fingerprint: 64 bits by which two players can tell that they play the same picture
// without sending it. The picture may have been re-saved on the way, as a JPEG of ordinary quality
// or losslessly, and still match; different pictures almost never do.
//
// The bits are part of the game code's format. The grid, the grey weights, the margin and the bit
// order below decide them, and a change to any of them changes the fingerprint of every picture
// already shared, so such a change needs a new version of the game code.
namespace tamri {

// The fingerprint of the fitted picture as the game keeps it (PictureView): width x height pixels
// 0x00BBGGRR, rows stored bottom row first; bits 24-31 are ignored.
//
// The grey of each pixel (299 R + 587 G + 114 B, in thousandths of a level) is averaged over a
// grid of 8 columns and 9 rows of equal area, a pixel on a cell boundary shared by the exact part
// of its area on each side. Bit 63 - (8 j + i) is set when cell (i, j), counted from the top
// left, is brighter than the cell below it by more than a quarter of a grey level. Integer
// arithmetic throughout, so every machine computes the same bits.
//
// Only the grey matters: a picture and its grey copy match, and every picture of one colour has
// the fingerprint 0, as has a picture with no pixels (null, or a side of 0 or less).
std::uint64_t pictureFingerprint(const std::uint32_t* pixels, int width, int height);

// The most bits two fingerprints of one picture may differ in. On game areas of several shapes, a
// re-save as a JPEG of quality 85 or as a PNG moved at most 3 bits of the game's samples and of a
// table of photographs (more only where the game fits a bitmap and its JPEG differently), while
// different pictures, even drawn alike, stayed 9 or more apart: 6 leaves room on both sides.
inline constexpr int kFingerprintTolerance = 6;

// The two fingerprints are of the same picture, within kFingerprintTolerance bits.
bool sameFingerprint(std::uint64_t a, std::uint64_t b);

} // namespace tamri
