#include "puzzle/Rotations.h"

#include <gtest/gtest.h>

#include <vector>

namespace tamri {
namespace {

constexpr StripeId row(int a) { return {StripeKind::Row, a}; }
constexpr StripeId column(int b) { return {StripeKind::Column, b}; }

// Row 4 moves cells 5..7 and column 2 rows 7..9: they never meet. Row 8 and column 6 do.
TEST(StripesCross, OnlyWhereTheirMovablePartsShareACell)
{
    const struct {
        StripeId first, second;
        bool cross;
    } cases[] = {
        {row(8), column(6), true}, {column(6), row(8), true},  {row(4), column(2), false},
        {column(2), row(4), false}, {row(8), row(9), false},   {column(3), column(4), false},
        {row(8), row(8), true},    {row(14), column(12), false}, {row(14), column(8), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stripesCross(c.first, c.second), c.cross)
            << static_cast<int>(c.first.kind) << c.first.index << " " << static_cast<int>(c.second.kind)
            << c.second.index;
}

TEST(AppendRotation, KeepsTurnsOfOneStripeAsOneUnlessACrossingStripeCameBetween)
{
    const struct {
        const char* what;
        std::vector<Rotation> appended;
        Rotations kept;
    } cases[] = {
        {"one stripe twice", {{row(8), 2}, {row(8), 3}}, {{row(8), 5}}},
        {"full circle", {{row(4), 1}, {row(4), 2}}, {}},
        {"a parallel row between", {{row(8), 2}, {row(9), 1}, {row(8), 1}}, {{row(8), 3}, {row(9), 1}}},
        {"a crossing column between", {{row(8), 2}, {column(6), 1}, {row(8), 1}},
         {{row(8), 2}, {column(6), 1}, {row(8), 1}}},
        {"a column that misses it between", {{row(4), 1}, {column(2), 1}, {row(4), 1}},
         {{row(4), 2}, {column(2), 1}}},
        {"gone, leaving what came after", {{row(4), 1}, {column(2), 1}, {row(4), 2}}, {{column(2), 1}}},
        {"gone, leaving crossing turns apart", {{row(8), 1}, {column(6), 1}, {row(4), 1}, {row(8), 2}, {row(4), 2}},
         {{row(8), 1}, {column(6), 1}, {row(8), 2}}},
        {"backward and beyond the length", {{row(4), -1}, {row(5), 7}}, {{row(4), 2}, {row(5), 2}}},
        {"a whole turn", {{row(4), 3}, {column(2), 0}}, {}},
    };
    for (const auto& c : cases) {
        Rotations kept;
        for (const Rotation& rotation : c.appended)
            appendRotation(kept, rotation);
        EXPECT_EQ(kept, c.kept) << c.what;
        CellMap shown = identityMap();
        for (const Rotation& rotation : c.appended)
            rotateStripe(shown, rotation.stripe, rotation.cells);
        EXPECT_EQ(shownBy(kept), shown) << c.what << ": the picture is the one the turns make";
    }
}

TEST(MovesToUndo, EachTurnTheShorterWayRound)
{
    EXPECT_EQ(movesToUndo({}), 0);
    EXPECT_EQ(movesToUndo({{row(8), 10}, {column(6), 5}, {row(8), 6}, {row(4), 2}}), 1 + 5 + 5 + 1);
}

} // namespace
} // namespace tamri
