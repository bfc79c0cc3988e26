// The board's marks lie over whatever picture the player opened, so each must show on any picture,
// to a viewer who sees no colour or lacks a cone, by its lightness and not by its hue alone.
#include "puzzle/BoardGrid.h"
#include "puzzle/LayoutTable.h"
#include "puzzle/StripeMoves.h"
#include "puzzle/Theme.h"
#include "ui/BoardOverlays.h"
#include "ui/DrawingTypes.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <iostream>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace tamri::test {
namespace {

enum class Mark { LitStripe, HintDashes, HintWithArrow, KeyboardCell };

constexpr Mark kMarks[] = {Mark::LitStripe, Mark::HintDashes, Mark::HintWithArrow, Mark::KeyboardCell};
constexpr Vision kVisions[] = {Vision::Normal, Vision::Greyscale, Vision::Protanopia, Vision::Deuteranopia,
                               Vision::Tritanopia};

const char* markName(Mark mark)
{
    switch (mark) {
    case Mark::LitStripe:
        return "lit stripe";
    case Mark::HintDashes:
        return "hint, level 1";
    case Mark::HintWithArrow:
        return "hint, level 2";
    case Mark::KeyboardCell:
        return "keyboard cell";
    }
    return "?";
}

const char* visionName(Vision vision)
{
    switch (vision) {
    case Vision::Normal:
        return "normal";
    case Vision::Greyscale:
        return "greyscale";
    case Vision::Protanopia:
        return "protanopia";
    case Vision::Deuteranopia:
        return "deuteranopia";
    case Vision::Tritanopia:
        return "tritanopia";
    }
    return "?";
}

// The board on an 800 x 600 screen, which has the smallest cells: the marks' lines grow with the
// cells while the figure asks for as many pixels as a line 2 pixels thick, so small cells are the
// hardest case.
BoardGeometry smallestBoard()
{
    const std::optional<LayoutRow> row = findLayoutRow(800, 600);
    BoardGeometry board;
    if (row)
        placeGrid(board, row->cellHalf, row->borderX, row->borderY);
    return board;
}

// A short stripe of each kind keeps the images small; the marks draw every cell alike.
const StripeMove kRowMove{{StripeKind::Row, 5}, +1};
const StripeMove kColumnMove{{StripeKind::Column, 11}, -1};
constexpr CellRef kCursorCell{9, 7};

QPointF cellCentre(const BoardGeometry& board, CellRef cell)
{
    const Point vertex = board.m_ptCell[cell.a][cell.b];
    return QPointF(vertex.x + board.m_nCellHalf, vertex.y);
}

std::vector<QPointF> stripeCentres(const BoardGeometry& board, StripeId stripe)
{
    const StripeExtent part = movablePart(stripe);
    std::vector<QPointF> centres;
    for (int p = part.first; p < part.first + part.length; ++p)
        centres.push_back(cellCentre(board, stripe.kind == StripeKind::Row ? CellRef{stripe.index, p}
                                                                           : CellRef{p, stripe.index}));
    return centres;
}

constexpr int kSectors = 16;

// One mark where it lies: the cells it goes around, how to draw it, the area it is measured in and,
// for each pixel of the area, the sector of a cell's outline it belongs to, or -1.
struct PlacedMark {
    std::vector<QPointF> centres;
    std::function<void(QPainter&, const ThemeColours&)> draw;
    QRect area;
    std::vector<int> sectors;
};

// Each cell's outline in sixteen sectors by angle around its centre; a pixel near a diamond's edge
// goes to the nearest of the mark's cells. The arrow runs through the middle of the cells and
// reaches the outline only in the two sectors it crosses.
int sectorOf(const std::vector<QPointF>& centres, QPointF at, int cellHalf)
{
    std::size_t nearest = 0;
    double distance = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const QPointF d = at - centres[i];
        const double l1 = std::abs(d.x()) + std::abs(d.y());
        if (l1 < distance) {
            distance = l1;
            nearest = i;
        }
    }
    if (distance < 0.6 * cellHalf || distance > cellHalf + 8)
        return -1;
    const QPointF d = at - centres[nearest];
    const double angle = std::atan2(d.y(), d.x()) + std::numbers::pi;
    return static_cast<int>(nearest) * kSectors + static_cast<int>(angle / (2 * std::numbers::pi) * kSectors) % kSectors;
}

PlacedMark place(Mark mark, const BoardGeometry& board, const StripeMove& move)
{
    PlacedMark placed;
    switch (mark) {
    case Mark::LitStripe:
        placed = {stripeCentres(board, move.stripe),
                  [&board, move](QPainter& p, const ThemeColours& c) { drawMoveHighlight(p, board, move, c); }, {}, {}};
        break;
    case Mark::HintDashes:
    case Mark::HintWithArrow:
        placed = {stripeCentres(board, move.stripe),
                  [&board, move, mark](QPainter& p, const ThemeColours& c) {
                      drawHint(p, board, move, mark == Mark::HintWithArrow, c);
                  },
                  {}, {}};
        break;
    case Mark::KeyboardCell:
        placed = {{cellCentre(board, kCursorCell)},
                  [&board](QPainter& p, const ThemeColours& c) { drawKeyboardCursor(p, board, kCursorCell, c); }, {}, {}};
        break;
    }
    // The cells and a margin for the lines and the arrow's edge.
    const int u = board.m_nCellHalf;
    QRectF around;
    for (const QPointF& c : placed.centres)
        around |= QRectF(c - QPointF(u, u), c + QPointF(u, u));
    placed.area = around.toAlignedRect().adjusted(-12, -12, 12, 12);
    for (int y = placed.area.top(); y <= placed.area.bottom(); ++y)
        for (int x = placed.area.left(); x <= placed.area.right(); ++x)
            placed.sectors.push_back(sectorOf(placed.centres, QPointF(x + 0.5, y + 0.5), u));
    return placed;
}

struct Picture {
    std::string name;
    std::function<QImage(QRect area)> paint;
};

std::string hexName(Colour c)
{
    std::ostringstream text;
    text << '#' << std::hex << std::setfill('0') << std::setw(2) << redOf(c) << std::setw(2) << greenOf(c)
         << std::setw(2) << blueOf(c);
    return text.str();
}

Picture flat(Colour c)
{
    return {"flat " + hexName(c), [c](QRect area) {
                QImage image(area.size(), QImage::Format_RGB32);
                image.fill(toQColor(c));
                return image;
            }};
}

// Blocks of 2 x 2 pixels of many colours, mixed so that no pattern lines up with the diamonds.
Picture noise()
{
    return {"noise of 12 colours", [](QRect area) {
                static const Colour kColours[] = {rgb(255, 215, 0),  rgb(255, 255, 255), rgb(0, 0, 0),
                                                  rgb(0, 230, 255),  rgb(255, 255, 0),   rgb(128, 128, 128),
                                                  rgb(220, 30, 30),  rgb(20, 160, 40),   rgb(30, 60, 220),
                                                  rgb(200, 60, 200), rgb(250, 140, 20),  rgb(90, 50, 20)};
                QImage image(area.size(), QImage::Format_RGB32);
                for (int y = 0; y < image.height(); ++y) {
                    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                    for (int x = 0; x < image.width(); ++x) {
                        std::uint32_t h = static_cast<std::uint32_t>((area.x() + x) / 2) * 73856093u ^
                                          static_cast<std::uint32_t>((area.y() + y) / 2) * 19349663u;
                        h ^= h >> 13;
                        h *= 0x5bd1e995u;
                        h ^= h >> 15;
                        line[x] = toScreenPixel(kColours[h % std::size(kColours)]);
                    }
                }
                return image;
            }};
}

// The worst pictures for a mark are those painted in its own colours: flat fields of every colour
// the looks draw marks in, a dark grey like the underlay over a light picture, a mid grey halfway
// between the line and the underlay, and fine noise of many colours, where no single colour can
// be relied on.
std::vector<Picture> pictures()
{
    std::vector<Colour> colours{rgb(255, 215, 0), rgb(255, 255, 255), rgb(0, 0, 0),       rgb(0, 230, 255),
                                rgb(255, 255, 0), rgb(128, 128, 128), rgb(55, 55, 55)};
    for (Theme theme : {Theme::Classic, Theme::Dark, Theme::HighContrast}) {
        const ThemeColours c = themeColours(theme);
        for (const MarkColour& m : {c.litUnder, c.litLine, c.litFill, c.arrowUnder, c.wayArrow, c.cursorUnder,
                                    c.cursorLine, c.hintUnder, c.hintDashes})
            if (std::find(colours.begin(), colours.end(), m.colour) == colours.end())
                colours.push_back(m.colour);
    }
    std::vector<Picture> all;
    for (Colour c : colours)
        all.push_back(flat(c));
    all.push_back(noise());
    return all;
}

Colour colourOf(QRgb pixel)
{
    return rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// The contrast between a pixel with and without the mark, as one viewer sees the two; the same
// pairs recur throughout, and working them out is the slow part.
double seenContrast(Colour marked, Colour plain, Vision vision)
{
    static std::unordered_map<std::uint64_t, double> known;
    const std::uint64_t key = static_cast<std::uint64_t>(marked) | static_cast<std::uint64_t>(plain) << 24 |
                              static_cast<std::uint64_t>(vision) << 48;
    const auto found = known.find(key);
    if (found != known.end())
        return found->second;
    const double ratio = contrastRatio(simulateVision(marked, vision), simulateVision(plain, vision));
    known.emplace(key, ratio);
    return ratio;
}

// The pixels a mark changes on one picture: the distinct pairs (colour with the mark, colour
// without) and how many pixels show each, and for each pixel its pair and its outline sector.
struct Changed {
    int pair;
    int sector;
};

struct Rendering {
    std::vector<Changed> pixels;
    std::vector<std::pair<Colour, Colour>> pairs;
    std::vector<std::size_t> pairCount;
};

Rendering render(const PlacedMark& mark, const ThemeColours& colours, const Picture& picture)
{
    const QImage plain = picture.paint(mark.area);
    QImage marked = plain.copy();
    {
        QPainter painter(&marked);
        painter.translate(-mark.area.topLeft());
        mark.draw(painter, colours);
    }

    Rendering r;
    std::unordered_map<std::uint64_t, int> index;
    std::size_t at = 0;
    for (int y = 0; y < plain.height(); ++y) {
        const QRgb* before = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        const QRgb* after = reinterpret_cast<const QRgb*>(marked.constScanLine(y));
        for (int x = 0; x < plain.width(); ++x, ++at) {
            if ((before[x] & 0xffffff) == (after[x] & 0xffffff))
                continue;
            const std::uint64_t key = static_cast<std::uint64_t>(after[x] & 0xffffff) << 24 | (before[x] & 0xffffff);
            const auto [found, added] = index.emplace(key, static_cast<int>(r.pairs.size()));
            if (added) {
                r.pairs.emplace_back(colourOf(after[x]), colourOf(before[x]));
                r.pairCount.push_back(0);
            }
            ++r.pairCount[static_cast<std::size_t>(found->second)];
            r.pixels.push_back({found->second, mark.sectors[at]});
        }
    }
    return r;
}

// WCAG's focus appearance asks that the pixels a mark changes, as many as a line 2 pixels thick
// around what is marked, each differ 3:1 from themselves unmarked. What is marked is the stripe:
// its outline, around the union of its diamonds, is 2 + 2n sides of a cell for n cells in a line.
// A mark's figure is the contrast that many of its pixels reach; a veil over the whole stripe
// neither helps nor hides the line that has to carry it.
double figure(const std::vector<double>& pairRatio, const std::vector<std::size_t>& pairCount, std::size_t needed)
{
    std::vector<std::size_t> order(pairRatio.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return pairRatio[x] > pairRatio[y]; });
    std::size_t reached = 0;
    for (std::size_t i : order) {
        reached += pairCount[i];
        if (reached >= needed)
            return pairRatio[i];
    }
    return 1.0;
}

std::size_t outlinePixels(const PlacedMark& mark, int cellHalf)
{
    const double side = std::sqrt(2.0) * cellHalf;
    const double sides = 2.0 + 2.0 * static_cast<double>(mark.centres.size());
    return static_cast<std::size_t>(2.0 * sides * side);
}

// Where the mark falls short around its cells: each sector of each cell's outline needs its own
// standing-out pixels, so that a mark drawn around only part of a cell, or around only some of the
// stripe's cells, shows. Empty when none falls short.
std::string missingSectors(const Rendering& r, std::size_t cells, const std::vector<double>& pairRatio, double least,
                           int cellHalf)
{
    std::vector<int> counts(cells * kSectors, 0);
    for (const Changed& px : r.pixels)
        if (px.sector >= 0 && pairRatio[static_cast<std::size_t>(px.pair)] >= least)
            ++counts[static_cast<std::size_t>(px.sector)];
    // A line of one pixel across the narrowest sector, where the diamond is nearest the centre.
    const int enough = cellHalf / 4;
    std::ostringstream missing;
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (counts[i] < enough)
            missing << " cell " << i / kSectors << " sector " << i % kSectors << " (" << counts[i] << " px)";
    return missing.str();
}

struct Look {
    const char* name;
    Theme theme;
    double least;
};

void PrintTo(const Look& look, std::ostream* out)
{
    *out << look.name;
}

class MarkVisibility : public ::testing::TestWithParam<Look> {};

TEST_P(MarkVisibility, EveryMarkStandsOutOnEveryPictureToEveryViewer)
{
    const Look look = GetParam();
    const ThemeColours colours = themeColours(look.theme);
    const BoardGeometry board = smallestBoard();
    ASSERT_GT(board.m_nCellHalf, 0);
    const int u = board.m_nCellHalf;
    const std::vector<Picture> all = pictures();
    struct Lowest {
        double figure = std::numeric_limits<double>::max();
        std::string where;
    };
    std::map<Mark, Lowest> lowest;

    for (const StripeMove& move : {kRowMove, kColumnMove})
        for (Mark mark : kMarks) {
            if (mark == Mark::KeyboardCell && move == kColumnMove)
                continue;
            const PlacedMark placed = place(mark, board, move);
            ASSERT_FALSE(placed.centres.empty());
            const std::size_t needed = outlinePixels(placed, u);
            for (const Picture& picture : all) {
                const Rendering r = render(placed, colours, picture);
                for (Vision vision : kVisions) {
                    std::vector<double> pairRatio;
                    for (const auto& [marked, plain] : r.pairs)
                        pairRatio.push_back(seenContrast(marked, plain, vision));
                    const double f = figure(pairRatio, r.pairCount, needed);
                    std::string where = picture.name + ", " + visionName(vision);
                    if (mark != Mark::KeyboardCell)
                        where += move == kRowMove ? ", row" : ", column";
                    EXPECT_GE(f, look.least) << look.name << ": " << markName(mark) << " on " << where;
                    EXPECT_EQ(missingSectors(r, placed.centres.size(), pairRatio, look.least, u), "")
                        << look.name << ": " << markName(mark) << " on " << where << " is not all around its cells";
                    Lowest& l = lowest[mark];
                    if (f < l.figure)
                        l = {f, where};
                }
            }
        }

    for (const auto& [mark, l] : lowest) {
        std::ostringstream row;
        row << std::fixed << std::setprecision(2) << l.figure << ":1 on " << l.where;
        std::cout << std::left << std::setw(14) << look.name << std::setw(15) << markName(mark) << row.str() << '\n';
        RecordProperty(std::string(look.name) + ", " + markName(mark), row.str());
    }
}

// High contrast is picked by those who need more than the 3:1 the others give: text's 4.5:1.
INSTANTIATE_TEST_SUITE_P(Looks, MarkVisibility,
                         ::testing::Values(Look{"classic", Theme::Classic, 3.0}, Look{"dark", Theme::Dark, 3.0},
                                           Look{"high contrast", Theme::HighContrast, 4.5}),
                         [](const auto& param) {
                             std::string name = param.param.name;
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

} // namespace
} // namespace tamri::test
