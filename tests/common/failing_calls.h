#pragma once

namespace Zel::Testing {

// The number of the system call that renames a file on this machine.
unsigned GetRenameCall();

// From now on the kernel answers this process with the error, even if it is root. Its stderr keeps working.
bool FailSystemCall(unsigned call, unsigned error);

} // namespace Zel::Testing
