// main.cpp: morva-arena, headless self-play of whole games with a move log on stdout.
#include <iostream>
#include <string>

#include "arena/arena.h"

int main(int argc, char** argv) {
    morva::ArenaOptions options;
    std::string error;
    if (!morva::ParseArenaOptions(argc, argv, options, error)) {
        std::cerr << "morva-arena: " << error << '\n';
        return 2;
    }
    std::ios::sync_with_stdio(false);
    if (options.Help) {
        std::cout << morva::ArenaHelpText() << std::flush;
        return std::cout ? 0 : 1;
    }
    return morva::RunArena(options, std::cout, std::cerr);
}
