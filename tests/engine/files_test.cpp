/*
 * Checks on a real file system where resources are looked up and that a write replaces a file as a
 * whole or not at all. Resource root, search paths and data directory are state of Files shared by
 * the whole process, so each test sets what it relies on. A lowered file size limit stands in for
 * a full disk.
 */
#include "engine/platform/files.h"

#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>

namespace Zel::Engine {
namespace {

using Testing::TemporaryDirectory;

// Makes writes stop short, as they do on a full disk.
class FileSizeLimit {
public:
    // The signal is ignored before the limit drops, since by default it ends the process. Ignored,
    // it leaves the write to fail with an error that the code can report.
    explicit FileSizeLimit(rlim_t bytes) : _handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &_previous);
        // Only the soft limit is lowered. An ordinary process could not raise the hard one again.
        const rlimit limit{bytes, _previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FileSizeLimit()
    {
        // The limit is lifted before the old handler returns, so no write can meet both the limit
        // and the default signal action.
        setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _handler);
    }

private:
    sighandler_t _handler;
    rlimit _previous{};
};

TEST(Files, ResourcesComeFromTheSearchPathsInOrderThenFromTheRoot)
{
    const TemporaryDirectory root;
    for (const char* name : {"Scenes/a", "HD/a", "a", "HD/b", "b", "c", "Scenes/c/inner"}) {
        // Each file holds its own path, so what is read tells where it was found.
        root.Write(name, name);
    }
    Files::SetResourceRoot(root.GetPath());
    Files::ClearSearchPaths();
    Files::AddSearchPath("Scenes");
    Files::AddSearchPath("HD");

    EXPECT_EQ(Files::ReadResource("a"), "Scenes/a");
    EXPECT_EQ(Files::ReadResource("b"), "HD/b");
    // Scenes/c exists but is a directory, so the search passes over it and falls back to the root.
    EXPECT_EQ(Files::FindResource("c"), root.GetPath("c")) << "a folder is no resource";
    EXPECT_EQ(Files::FindResource(""), "");
    EXPECT_EQ(Files::ReadResource("absent"), std::nullopt);

    Files::ClearSearchPaths();
    // The earlier answer for the same name must not be remembered once the search paths change.
    EXPECT_EQ(Files::ReadResource("a"), "a");
}

TEST(Files, AWriteMakesItsDirectoryAndReplacesTheFileWhole)
{
    const TemporaryDirectory home;
    Files::SetDataDirectory(home.GetPath("new/folder"));
    const std::string path = Files::GetDataDirectory() + "file";
    const std::string large(100'000, '\0');

    EXPECT_TRUE(Files::WriteAtomically(path, large));
    EXPECT_EQ(Files::ReadFile(home.GetPath("new/folder/file")), large);
    // The second text is much shorter, so any bytes left of the first would show.
    EXPECT_TRUE(Files::WriteAtomically(path, "short"));
    EXPECT_EQ(Files::ReadFile(path), "short");
}

TEST(Files, AWriteThatFailsHalfWayKeepsTheOldFileAndSaysSoOnce)
{
    const TemporaryDirectory home;
    home.Write("file", "old");

    testing::internal::CaptureStderr();
    {
        const FileSizeLimit limit(1000);
        EXPECT_FALSE(Files::WriteAtomically(home.GetPath("file"), std::string(2000, 'x')));
    }
    // The message names file.tmp: the new content goes to a draft beside the file, and the old one
    // is untouched when the write stops at 1000 of 2000 bytes.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Cannot write " + home.GetPath("file.tmp") + ": File too large\n");
    EXPECT_EQ(Files::ReadFile(home.GetPath("file")), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.GetPath()), {}), 1) << "no draft is left";
}

} // namespace
} // namespace Zel::Engine
