#pragma once

namespace Zel::Testing {

// The number of the system call that renames a file on this machine.
unsigned GetRenameCall();

// From now on the kernel answers this process's calls of `call` with `error`, even if it is root; writes to stderr
// still work. A `flag` limits that to the calls whose third argument has it, such as openat's O_DIRECTORY.
bool FailSystemCall(unsigned call, unsigned error, unsigned flag = 0);

} // namespace Zel::Testing
