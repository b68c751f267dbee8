/*
 * Plays seeded games on the tables of a resource folder and prints the balance report, exiting
 * with 2 on bad arguments and 1 on an exception.
 */
#include "tools/balance/report.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {
constexpr int kDefaultSeedCount = 200;
} // namespace

int main(int argc, char** argv)
try {
    // Text that is not a number becomes 0 here and is refused below.
    const int seedCount = argc == 3 ? std::atoi(argv[2]) : kDefaultSeedCount;
    if (argc < 2 || argc > 3 || seedCount < 1 ||
        !std::filesystem::is_directory(std::filesystem::path(argv[1]) / "Settings")) {
        std::cerr << "usage: balance RESOURCE_FOLDER [SEED_COUNT]\n";
        return 2;
    }
    Zel::Balance::WriteReport(std::cout, Zel::Balance::LoadTables(argv[1]), seedCount);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "balance: " << error.what() << '\n';
    return 1;
}
