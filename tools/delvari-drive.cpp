// delvari-drive: the real scene with no window and no waiting, played through the same touch path as a
// player's. One command a line on standard input, one line of JSON for each on standard output.
#include "drive/Harness.h"

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    std::string error;
    auto options = delvari::Harness::ParseArguments(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::fprintf(stderr, "usage: delvari-drive --data DIR [--seed N] [--size 432x936] "
                             "[--clock 2026-03-01T12:00:00]\n");
        return 2;
    }
    delvari::Harness drive(*options);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::cout << drive.Execute(line) << std::endl;
    }
    return 0;
}
