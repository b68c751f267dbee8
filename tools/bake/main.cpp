/*
 * Checks the arguments, runs the bake and prints its mistakes. The exit code is 0 without
 * mistakes, 1 after a mistake or an exception, and 2 for wrong arguments.
 */
#include "tools/bake/bake.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
try {
    if (argc != 4 || !std::filesystem::is_directory(argv[1])) {
        std::cerr << "usage: bake SOURCE_FOLDER OUTPUT_FOLDER CACHE_FOLDER\n";
        return 2;
    }
    const auto errors = Zel::Bake::BakeResources({argv[1], argv[2], argv[3]});
    for (const auto& error : errors) {
        std::cerr << error << '\n';
    }
    return errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "bake: " << error.what() << '\n';
    return 1;
}
