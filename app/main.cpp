/*
 * Describes the program to the engine, hands over the launch entry and returns Run's result as
 * exit code.
 */
#include "app/launch_entry.h"
#include "engine/app/run.h"

int main(int argc, char** argv)
{
    const Zel::Engine::Program program{
        .name = "brindlefox", .version = BRINDLEFOX_VERSION, .description = "A turn-based story and management game."};
    return Zel::Engine::Run(argc, argv, program, std::make_unique<Zel::Composition::LaunchEntry>());
}
