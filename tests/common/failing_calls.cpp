/*
 * Makes a chosen system call fail by installing a seccomp filter, a small program that the kernel
 * runs on each call. A filter cannot be removed and is inherited by children, so it belongs in a
 * process that can be thrown away.
 */
#include "tests/common/failing_calls.h"

#include <cstddef>
#include <iterator>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Zel::Testing {

// Some architectures, such as arm64, have no plain rename call.
unsigned GetRenameCall()
{
#ifdef SYS_rename
    return SYS_rename;
#else
    return SYS_renameat;
#endif
}

bool FailSystemCall(unsigned call, unsigned error, unsigned flag)
{
    // Arguments are 64 bits wide but loaded as 32, which on a little-endian machine is the lower
    // half.
    constexpr unsigned kFirst = offsetof(seccomp_data, args);
    constexpr unsigned kThird = kFirst + 2 * sizeof(seccomp_data::args[0]);
    // Each jump skips that many of the steps that follow it; the last two steps are failing and allowing.
    sock_filter steps[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 5),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kFirst),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, STDERR_FILENO, 3, 0),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kThird),
        flag == 0 ? sock_filter BPF_JUMP(BPF_JMP | BPF_JA, 0, 0, 0)
                  : sock_filter BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, flag, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | error),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{std::size(steps), steps};
    // Without no_new_privs the kernel refuses a filter from an unprivileged process.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

} // namespace Zel::Testing
