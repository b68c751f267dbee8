#include "engine/platform/files.h"
#include "tests/common/process.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Zel::Engine {
namespace {

using Testing::Eventually;
using Testing::Process;

const std::string kLong(20'000, 'L');
const std::string kShort(5'000, 's');

#ifdef SYS_rename
constexpr unsigned kRenameCall = SYS_rename;
#else
constexpr unsigned kRenameCall = SYS_renameat;
#endif

// From now on the kernel answers this process with the error, even if it is root. Its stderr keeps working.
bool FailSystemCall(unsigned call, unsigned error)
{
    sock_filter steps[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, STDERR_FILENO, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | error),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{std::size(steps), steps};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

class SafeWriting : public testing::Test {
protected:
    SafeWriting() { home.Write("file", kLong); }

    bool IsWhole() const
    {
        const auto content = Files::ReadFile(path);
        return content == kLong || content == kShort;
    }

    auto CountFiles() const { return std::distance(std::filesystem::directory_iterator(home.GetPath()), {}); }

    const Testing::TemporaryDirectory home;
    const std::string path = home.GetPath("file");
};

TEST_F(SafeWriting, WhicheverStepFailsTheOldFileStaysAndOneLineSaysWhy)
{
    const struct {
        unsigned call, error;
    } cases[] = {
        {SYS_openat, EROFS}, {SYS_ftruncate, EPERM}, {SYS_write, ENOSPC}, {SYS_fsync, EIO}, {kRenameCall, EACCES}};
    for (const auto& step : cases) {
        const std::string reason = std::strerror(static_cast<int>(step.error));
        SCOPED_TRACE(reason);
        Process writer([&] { return FailSystemCall(step.call, step.error) && !Files::WriteAtomically(path, kShort); });

        EXPECT_EQ(writer.Wait(), true);
        EXPECT_EQ(writer.GetErrors(), "Cannot write " + path + ": " + reason + "\n");
        EXPECT_TRUE(Files::ReadFile(path) == kLong);
        EXPECT_EQ(CountFiles(), 1);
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
    std::mt19937 random;
    std::uniform_int_distribution microseconds(0, 2000);
    for (int kill = 0; kill < kKills; ++kill) {
        Process writer([&] {
            std::fputs("ready", stderr);
            while (Files::WriteAtomically(path, kShort) && Files::WriteAtomically(path, kLong)) {
            }
            return EXIT_FAILURE;
        });
        ASSERT_TRUE(Eventually([&] { return !writer.GetErrors().empty(); }));
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        writer.Signal(SIGKILL);

        ASSERT_EQ(writer.Wait(), -SIGKILL) << writer.GetErrors();
        ASSERT_TRUE(IsWhole()) << "after kill " << kill;
    }
    EXPECT_LE(CountFiles(), 2) << "drafts do not pile up";
}

TEST_F(SafeWriting, TwoWritersAtOnceNeverMixTheirFiles)
{
    constexpr int kWrites = 300;
    const auto keepWriting = [&](const std::string& content) {
        int done = 0;
        while (done < kWrites && Files::WriteAtomically(path, content) && IsWhole()) {
            ++done;
        }
        return done == kWrites;
    };
    Process other([&] { return keepWriting(kShort); });

    EXPECT_TRUE(keepWriting(kLong));
    EXPECT_EQ(other.Wait(), true) << other.GetErrors();
}

} // namespace
} // namespace Zel::Engine
