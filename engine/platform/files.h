#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zel::Engine {

// Finds and reads the resources that ship with the program, and keeps the player's files safe.
class Files {
public:
    Files() = delete;

    static void SetResourceRoot(const std::string& directory);
    // A folder below the resource root. Adding one that is already searched changes nothing.
    static void AddSearchPath(const std::string& folder);
    static void ClearSearchPaths();

    // The full path of the file in the first search path that has it, else in the root; empty when there is none.
    static std::string FindResource(const std::string& name);
    static std::optional<std::string> ReadResource(const std::string& name);

    static void SetDataDirectory(const std::string& directory);
    // Ends with a separator, so a file name can be appended. Empty, the working directory, until it is set.
    static const std::string& GetDataDirectory();

    // What was found at the path of a file that the player's progress lives in.
    struct Reading {
        enum class Outcome { Read, Missing, NotAFile, Unreadable };
        Outcome outcome = Outcome::Missing;
        std::string content;
        // Why an unreadable file could not be read.
        int error = 0;
    };

    // True for anything at that path, readable or not.
    static bool Exists(const std::string& path);
    // Nothing unless the path is a regular file that can be read to its end.
    static std::optional<std::string> ReadFile(const std::string& path);
    // Tells a file that is not there or is no file at all from one that is there and cannot be read, which may well
    // hold a whole game. Never waits on a pipe or a device.
    static Reading ReadPlayersFile(const std::string& path);

    // Leaves either the old file or the whole new one at the path, whatever happens meanwhile and whoever else
    // writes it this way, and the new one lasts through a power cut once this has returned true. Makes missing
    // directories. Writes only a regular file of this user's that has no other name: a link, a pipe or a stranger's
    // file in the way fails the write. A failure is told in one line on stderr.
    static bool WriteAtomically(const std::string& path, std::string_view content);
    // Moves a file that cannot be used out of the way, to `asidePath` or, when that is taken, to the first free one of
    // `asidePath` followed by ".2", ".3" and so on; what was set aside before stays. Says so in one line on stderr.
    // Gives the path that the file now has, or nothing when it could not be moved.
    static std::optional<std::string> SetAside(const std::string& path, const std::string& asidePath);
};

} // namespace Zel::Engine
