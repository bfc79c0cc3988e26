#pragma once
#include <QImage>
#include <QSize>

// Photographs drawn at test time, for what a picture's fit or fingerprint must survive: soft
// gradients, fine grain, low contrast. Pictures of one kind are drawn alike, which makes them the
// hard cases for telling pictures apart; the seed changes where things lie and how they are shaded.
namespace tamri::test {

enum class PhotoKind {
    Landscape, // sky over grassy hills, a sun in the sky
    Clouds,    // nothing but soft clouds
    Portrait,  // a face and shoulders before a blurred wall
    Night,     // near black, with small bright lights
    Grass,     // fine grain all over
    Snow,      // near white, faint shapes
};

inline constexpr PhotoKind kPhotoKinds[] = {PhotoKind::Landscape, PhotoKind::Clouds, PhotoKind::Portrait,
                                            PhotoKind::Night,     PhotoKind::Grass,  PhotoKind::Snow};

const char* photoKindName(PhotoKind kind);

// The same kind, seed and size always give the same picture.
QImage syntheticPhoto(PhotoKind kind, int seed, QSize size);

} // namespace tamri::test
