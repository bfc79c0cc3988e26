#pragma once

namespace tamri {

// Client pixels, y growing downward.
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(Point, Point) = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    friend bool operator==(Size, Size) = default;
};

// Right and bottom are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A grid position: a is the grid row, b the grid column.
struct CellRef {
    int a = 0;
    int b = 0;
    friend bool operator==(CellRef, CellRef) = default;
};

} // namespace tamri
