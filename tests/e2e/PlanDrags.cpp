// Prints the mouse drags that solve the game the real program deals for a client size, a seed
// and a difficulty, one "x1 y1 x2 y2" line per drag in client coordinates; with --keys, the keys
// that solve it instead, one xdotool key name per line. The end-to-end tests feed them to xdotool.
// Usage: tamri_plan_drags WIDTHxHEIGHT SEED DIFFICULTY [--keys]
#include "puzzle/BoardGrid.h"
#include "puzzle/LayoutTable.h"
#include "puzzle/RandomGenerator.h"
#include "puzzle/Scramble.h"
#include "tests/support/KeyPlan.h"
#include "tests/support/Solver.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    int width = 0, height = 0;
    const bool keys = argc == 5 && std::string(argv[4]) == "--keys";
    if ((argc != 4 && !keys) || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: %s WIDTHxHEIGHT SEED DIFFICULTY [--keys]\n", argv[0]);
        return 2;
    }
    const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    const std::optional<tamri::LayoutRow> row = tamri::findLayoutRow(width, height);
    if (!row) {
        std::fprintf(stderr, "no layout for %dx%d\n", width, height);
        return 1;
    }

    // The program's generator sees the same draws: one choice when the picture's preview is
    // painted, the application at the preview's tick.
    tamri::GameState state = tamri::newGameState(0);
    tamri::buildGrid(state.board, row->cellHalf, row->borderX, row->borderY);
    state.flags.m_nDifficulty = std::atoi(argv[3]);
    tamri::RandomGenerator random(seed);
    tamri::chooseScramble(state, random);
    tamri::applyScramble(state.board, state.scramble, random);

    if (keys) {
        for (const std::string& key : tamri::test::solvingKeys(state))
            std::printf("%s\n", key.c_str());
        return 0;
    }
    for (const tamri::test::Drag& drag : tamri::test::solvingDrags(state))
        std::printf("%d %d %d %d\n", drag.down.x, drag.down.y, drag.up.x, drag.up.y);
    return 0;
}
