/*
 * Hands the command line and the game's launch entry to Run, whose result becomes the exit code.
 */
#include "app/launch_entry.h"
#include "tools/drive/protocol.h"

int main(int argc, char** argv)
{
    return Zel::Drive::Run(argc, argv, BRINDLEFOX_VERSION, std::make_unique<Zel::Composition::LaunchEntry>());
}
