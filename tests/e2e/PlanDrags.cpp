// Prints the mouse drags that solve the game the real program deals for a client size, a seed
// and a difficulty, one "x1 y1 x2 y2" line per drag in client coordinates; with --keys, the keys
// that solve it instead, one xdotool key name per line. With --client, the drags for the same game
// once its window has been resized to a client of that size, in that client's coordinates. The
// end-to-end tests feed them to xdotool.
// Usage: tamri_plan_drags WIDTHxHEIGHT SEED DIFFICULTY [--keys | --client WIDTHxHEIGHT]
#include "puzzle/BoardGrid.h"
#include "puzzle/GamePlacement.h"
#include "puzzle/LayoutTable.h"
#include "puzzle/RandomGenerator.h"
#include "puzzle/Scramble.h"
#include "tests/support/KeyPlan.h"
#include "tests/support/Solver.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::uint32_t seed(const char* text)
{
    return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
}

std::optional<tamri::Size> parseSize(const char* text)
{
    tamri::Size size;
    if (std::sscanf(text, "%dx%d", &size.cx, &size.cy) != 2)
        return std::nullopt;
    return size;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<tamri::Size> start = argc >= 4 ? parseSize(argv[1]) : std::nullopt;
    const bool keys = argc == 5 && std::string(argv[4]) == "--keys";
    const bool resized = argc == 6 && std::string(argv[4]) == "--client";
    const std::optional<tamri::Size> client = resized ? parseSize(argv[5]) : start;
    if (!start || !client || !(argc == 4 || keys || resized)) {
        std::fprintf(stderr, "usage: %s WIDTHxHEIGHT SEED DIFFICULTY [--keys | --client WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }
    // At start the game takes the client as it is; a resized window places it anew.
    const std::optional<tamri::GamePlacement> placed =
        resized ? tamri::placeGame(*client) : tamri::GamePlacement{*start, 1, tamri::Point{0, 0}};
    const std::optional<tamri::LayoutRow> row =
        placed ? tamri::findLayoutRow(placed->area.cx, placed->area.cy) : std::nullopt;
    if (!tamri::findLayoutRow(start->cx, start->cy) || !row) {
        std::fprintf(stderr, "no layout for %s\n", argv[resized ? 5 : 1]);
        return 1;
    }

    // The program's generator sees the same draws: one choice when the picture's preview is
    // painted, the application at the preview's tick. The position of play is in cells, the same
    // in every layout.
    tamri::GameState state = tamri::newGameState(0);
    tamri::placeGrid(state.screen.board, row->cellHalf, row->borderX, row->borderY);
    state.ui.flags.m_nDifficulty = std::atoi(argv[3]);
    tamri::RandomGenerator random(seed(argv[2]));
    tamri::chooseScramble(state.position, state.ui.flags.m_nDifficulty, random);
    tamri::applyScramble(state.position, random);

    if (keys) {
        for (const std::string& key : tamri::test::solvingKeys(state))
            std::printf("%s\n", key.c_str());
        return 0;
    }
    // The middle of the window's block of pixels for each game pixel.
    const auto window = [&](tamri::Point p) {
        return tamri::Point{placed->origin.x + p.x * placed->factor + placed->factor / 2,
                            placed->origin.y + p.y * placed->factor + placed->factor / 2};
    };
    for (const tamri::test::Drag& drag : tamri::test::solvingDrags(state)) {
        const tamri::Point down = window(drag.down), up = window(drag.up);
        std::printf("%d %d %d %d\n", down.x, down.y, up.x, up.y);
    }
    return 0;
}
