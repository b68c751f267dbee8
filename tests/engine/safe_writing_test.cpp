/*
 * Checks that Files::WriteAtomically leaves either the old content or the new at its path,
 * whatever goes wrong. It writes a draft beside the file, named with ".tmp", and renames it over
 * the old one. Writers that are made to fail, are killed or might block run in a child Process, so
 * the test itself goes on and can inspect what they left. The fixture starts with kLong in place,
 * and the loops put it back between cases.
 */
#include "engine/platform/files.h"
#include "tests/common/failing_calls.h"
#include "tests/common/process.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

#include <sys/stat.h>

#include <sys/syscall.h>
#include <unistd.h>

namespace Zel::Engine {
namespace {

using Testing::Eventually;
using Testing::FailSystemCall;
using Testing::Process;

// The two contents differ in length and letter, so a mixture, a cut file or a long tail left
// behind a short text matches neither.
const std::string kLong(20'000, 'L');
const std::string kShort(5'000, 's');

class SafeWriting : public testing::Test {
protected:
    SafeWriting() { home.Write("file", kLong); }

    // A missing file gives an empty optional, which equals neither text, so it counts as not
    // whole.
    bool IsWhole() const
    {
        const auto content = Files::ReadFile(path);
        return content == kLong || content == kShort;
    }

    auto CountFiles() const { return std::distance(std::filesystem::directory_iterator(home.GetPath()), {}); }

    // Must stay above path, which is initialised from it.
    const Testing::TemporaryDirectory home;
    const std::string path = home.GetPath("file");
};

TEST_F(SafeWriting, WhicheverStepFailsTheOldFileStaysAndOneLineSaysWhy)
{
    const std::string draft = path + ".tmp";
    // The cases follow the order of the steps in a write. The strings are held by reference, to
    // objects that outlive the table.
    const struct {
        unsigned call, error;
        // The line names the file that the step failed on, which the player may have to make room for.
        const std::string& named;
        // Once the draft has its name the old file is gone, and only the sync of the folder can still fail.
        const std::string& left;
    } cases[] = {{SYS_openat, EROFS, draft, kLong},
                 {SYS_ftruncate, EPERM, draft, kLong},
                 {SYS_write, ENOSPC, draft, kLong},
                 {SYS_fdatasync, EIO, draft, kLong},
                 {Testing::GetRenameCall(), EACCES, path, kLong},
                 {SYS_fsync, EIO, path, kShort}};
    for (const auto& step : cases) {
        const std::string reason = std::strerror(static_cast<int>(step.error));
        SCOPED_TRACE(reason);
        // The child answers true only if the failure was put in place and the write then reported
        // failure.
        Process writer([&] { return FailSystemCall(step.call, step.error) && !Files::WriteAtomically(path, kShort); });

        EXPECT_EQ(writer.Wait(), true);
        EXPECT_EQ(writer.GetErrors(), "Cannot write " + step.named + ": " + reason + "\n");
        // Compared inside EXPECT_TRUE so that a failure does not print thousands of letters.
        EXPECT_TRUE(Files::ReadFile(path) == step.left);
        // One entry means that the failed writer left no draft.
        EXPECT_EQ(CountFiles(), 1);
        home.Write("file", kLong);
    }
}

TEST_F(SafeWriting, OnlyARegularFileOfOursWithNoOtherNameIsWrittenAsTheDraft)
{
    const Testing::TemporaryDirectory outside;
    const std::string elsewhere = outside.GetPath("elsewhere");
    const std::string draft = path + ".tmp";
    const std::function<void()> intruders[] = {
        [&] { std::filesystem::create_symlink(elsewhere, draft); },
        [&] { std::filesystem::create_hard_link(elsewhere, draft); },
        [&] { ASSERT_EQ(mkfifo(draft.c_str(), 0666), 0); },
        [&] {
            home.Write("file.tmp", "");
            // Without the right to change owners there is no intruder. The draft is removed,
            // isThere becomes false and the write is expected to succeed.
            if (chown(draft.c_str(), getuid() + 1, getgid()) != 0) {
                std::filesystem::remove(draft); // Only root can give a file away.
            }
        },
    };
    for (const auto& putIntruder : intruders) {
        // Written before the intruder is put in place, because a hard link needs an existing
        // target.
        outside.Write("elsewhere", kLong);
        putIntruder();
        const bool isThere = Files::Exists(draft);
        // A pipe would hold the writer up for ever.
        Process writer([&] { return !Files::WriteAtomically(path, kShort); });

        EXPECT_EQ(writer.Wait(), isThere) << writer.GetErrors();
        EXPECT_TRUE(Files::ReadFile(path) == (isThere ? kLong : kShort));
        // Writing through either link would have changed this file.
        EXPECT_TRUE(Files::ReadFile(elsewhere) == kLong);
        std::filesystem::remove(draft);
        home.Write("file", kLong);
    }
}

TEST_F(SafeWriting, AFileSystemWithoutLocksIsStillWrittenTo)
{
    Process writer([&] { return FailSystemCall(SYS_flock, ENOLCK) && Files::WriteAtomically(path, kShort); });
    EXPECT_EQ(writer.Wait(), true);
    EXPECT_TRUE(Files::ReadFile(path) == kShort);
}

TEST_F(SafeWriting, AWriterKilledAtAnyMomentLeavesTheOldFileOrTheNew)
{
    constexpr int kKills = 500;
    // Default seeding repeats the same delays from run to run.
    std::mt19937 random;
    std::uniform_int_distribution microseconds(0, 2000);
    for (int kill = 0; kill < kKills; ++kill) {
        Process writer([&] {
            // Tells the parent that the child is up, so that the kill does not merely hit a
            // process still starting.
            std::fputs("ready", stderr);
            while (Files::WriteAtomically(path, kShort) && Files::WriteAtomically(path, kLong)) {
            }
            // Reached only when a write fails, and then the exit code differs from the -SIGKILL
            // expected below.
            return EXIT_FAILURE;
        });
        ASSERT_TRUE(Eventually([&] { return !writer.GetErrors().empty(); }));
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        writer.Signal(SIGKILL);

        ASSERT_EQ(writer.Wait(), -SIGKILL) << writer.GetErrors();
        ASSERT_TRUE(IsWhole()) << "after kill " << kill;
    }
    // A killed writer may leave its draft, but the next one uses the same name, so there is at
    // most the file and one draft.
    EXPECT_LE(CountFiles(), 2) << "drafts do not pile up";
}

TEST_F(SafeWriting, TwoWritersAtOnceNeverMixTheirFiles)
{
    constexpr int kWrites = 300;
    const auto keepWriting = [&](const std::string& content) {
        int done = 0;
        // Each round also reads the file while the other writer may be replacing it, and the first
        // bad read ends the loop short of kWrites.
        while (done < kWrites && Files::WriteAtomically(path, content) && IsWhole()) {
            ++done;
        }
        return done == kWrites;
    };
    Process other([&] { return keepWriting(kShort); });

    // The test process is the second writer, so the child has to be started before this call.
    EXPECT_TRUE(keepWriting(kLong));
    EXPECT_EQ(other.Wait(), true) << other.GetErrors();
}

} // namespace
} // namespace Zel::Engine
