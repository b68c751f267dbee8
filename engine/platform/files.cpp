#include "engine/platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zel::Engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kDraftSuffix = ".tmp";
constexpr mode_t kNewFileMode = 0666;
constexpr int kNoError = 0;

struct Locations {
    fs::path resourceRoot;
    std::vector<std::string> searchPaths;
    std::string dataDirectory;
};

Locations& GetLocations()
{
    static Locations locations;
    return locations;
}

bool IsRegularFile(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> ReadToEnd(int file)
{
    std::string content;
    char buffer[16 * 1024];
    while (const ssize_t count = read(file, buffer, sizeof buffer)) {
        if (count > 0) {
            content.append(buffer, static_cast<size_t>(count));
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
    return content;
}

// Makes missing directories. What the file holds is left alone, for another process may be writing it. A link is not
// followed and a pipe is not waited on.
int OpenForWriting(const std::string& path)
{
    constexpr int kFlags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    const int file = open(path.c_str(), kFlags, kNewFileMode);
    if (file >= 0 || errno != ENOENT) {
        return file;
    }

    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    errno = error.value();
    return error ? -1 : open(path.c_str(), kFlags, kNewFileMode);
}

// Anything else, such as a second name of a file elsewhere, would carry what is written out of the folder.
bool IsOwnRegularFile(int file)
{
    struct stat status {};
    return fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 && status.st_uid == geteuid();
}

bool HasLeft(int file, const std::string& path)
{
    struct stat opened {};
    struct stat named {};
    if (stat(path.c_str(), &named) != 0) {
        return errno == ENOENT;
    }
    return fstat(file, &opened) == 0 && opened.st_ino != named.st_ino;
}

// Processes take turns at a draft: it is ours until it is closed. On a file system without locks they must do without.
int OpenDraft(const std::string& path)
{
    for (;;) {
        const int file = OpenForWriting(path);
        if (file < 0) {
            return file;
        }
        while (flock(file, LOCK_EX) != 0 && errno == EINTR) {
        }
        // The process that we waited for may have moved this very file into place, and maybe replaced it since.
        if (!HasLeft(file, path)) {
            if (IsOwnRegularFile(file)) {
                return file;
            }
            close(file);
            errno = EPERM;
            return -1;
        }
        close(file);
    }
}

// The next four return the error number of the step that failed, or kNoError.

// The data and its length are all that the draft needs to last; its name lasts by the sync of the folder.
int WriteAndSync(int file, std::string_view content)
{
    if (ftruncate(file, 0) != 0) {
        return errno;
    }
    while (!content.empty()) {
        const ssize_t count = write(file, content.data(), content.size());
        if (count > 0) {
            content.remove_prefix(static_cast<size_t>(count));
        } else if (count == 0) {
            return EIO;
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return fdatasync(file) == 0 ? kNoError : errno;
}

int Rename(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0 ? kNoError : errno;
}

// Until then a power cut may undo a rename and bring the old file back.
int SyncFolderOf(const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    const int file = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) {
        return errno;
    }
    const int error = fsync(file) == 0 ? kNoError : errno;
    close(file);
    return error;
}

int RenameWithoutReplacing(const std::string& from, const std::string& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return kNoError;
    }
    if (errno != EINVAL) {
        return errno;
    }
    // A file system that cannot promise it. The lock on the folder keeps other copies of the game away meanwhile.
    return Files::Exists(to) ? EEXIST : Rename(from, to);
}

// The error number of the step that failed, or kNoError, and the file in whose way it stood.
struct WriteOutcome {
    int error;
    std::string file;
};

WriteOutcome ReplaceThroughDraft(const std::string& path, std::string_view content)
{
    const std::string draft = path + kDraftSuffix;
    const int file = OpenDraft(draft);
    if (file < 0) {
        return {errno, draft};
    }
    WriteOutcome outcome{WriteAndSync(file, content), draft};
    if (outcome.error == kNoError) {
        outcome = {Rename(draft, path), path};
    }
    if (outcome.error != kNoError) {
        // Still ours, for we hold its lock.
        unlink(draft.c_str());
    }
    close(file);
    return outcome.error == kNoError ? WriteOutcome{SyncFolderOf(path), path} : outcome;
}

Files::Reading ReadingOf(Files::Reading::Outcome outcome, int error = kNoError)
{
    return {outcome, {}, error};
}

} // namespace

void Files::SetResourceRoot(const std::string& directory)
{
    GetLocations().resourceRoot = directory;
}

void Files::AddSearchPath(const std::string& folder)
{
    auto& searchPaths = GetLocations().searchPaths;
    if (std::ranges::find(searchPaths, folder) == searchPaths.end()) {
        searchPaths.push_back(folder);
    }
}

void Files::ClearSearchPaths()
{
    GetLocations().searchPaths.clear();
}

std::string Files::FindResource(const std::string& name)
{
    const Locations& locations = GetLocations();
    for (const std::string& folder : locations.searchPaths) {
        if (const fs::path path = locations.resourceRoot / folder / name; IsRegularFile(path)) {
            return path;
        }
    }
    const fs::path path = locations.resourceRoot / name;
    return IsRegularFile(path) ? path.string() : std::string();
}

std::optional<std::string> Files::ReadResource(const std::string& name)
{
    return ReadFile(FindResource(name));
}

void Files::SetDataDirectory(const std::string& directory)
{
    GetLocations().dataDirectory = fs::path(directory) / "";
}

const std::string& Files::GetDataDirectory()
{
    return GetLocations().dataDirectory;
}

bool Files::Exists(const std::string& path)
{
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

std::optional<std::string> Files::ReadFile(const std::string& path)
{
    // A pipe or a device might never end.
    if (!IsRegularFile(path)) {
        return std::nullopt;
    }
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return std::nullopt;
    }
    auto content = ReadToEnd(file);
    close(file);
    return content;
}

Files::Reading Files::ReadPlayersFile(const std::string& path)
{
    using enum Reading::Outcome;
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? ReadingOf(Missing) : ReadingOf(Unreadable, errno);
    }
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (file < 0) {
        // A link that leads nowhere or round in a circle, or a socket.
        const bool isNoFile = errno == ENOENT || errno == ELOOP || errno == ENXIO;
        return isNoFile ? ReadingOf(NotAFile) : ReadingOf(Unreadable, errno);
    }
    Reading reading = ReadingOf(NotAFile);
    if (fstat(file, &status) != 0) {
        reading = ReadingOf(Unreadable, errno);
    } else if (S_ISREG(status.st_mode)) {
        auto content = ReadToEnd(file);
        reading = content ? Reading{Read, std::move(*content), kNoError} : ReadingOf(Unreadable, errno);
    }
    close(file);
    return reading;
}

bool Files::WriteAtomically(const std::string& path, std::string_view content)
{
    const auto [error, obstacle] = ReplaceThroughDraft(path, content);
    if (error != kNoError) {
        std::fprintf(stderr, "Cannot write %s: %s\n", obstacle.c_str(), std::strerror(error));
    }
    return error == kNoError;
}

std::optional<std::string> Files::SetAside(const std::string& path, const std::string& asidePath)
{
    // Far more than a player could gather, yet a bound on the search.
    constexpr int kLastNumber = 1000;
    std::string aside = asidePath;
    int error = RenameWithoutReplacing(path, aside);
    for (int number = 2; error == EEXIST && number <= kLastNumber; ++number) {
        aside = asidePath + '.' + std::to_string(number);
        error = RenameWithoutReplacing(path, aside);
    }
    if (error != kNoError) {
        std::fprintf(stderr, "Cannot read %s or set it aside: %s\n", path.c_str(), std::strerror(error));
        return std::nullopt;
    }
    std::fprintf(stderr, "Cannot read %s: set aside as %s\n", path.c_str(), aside.c_str());
    return aside;
}

} // namespace Zel::Engine
