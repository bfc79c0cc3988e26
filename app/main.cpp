#include <cstdio>

int main()
{
    std::puts("TAMRI: the picture reader is being built; the game window is not playable yet.");
    return 0;
}
