// Calls on the FDT interfaces cross apartments only when their type library is registered, which is the frame's job.
#pragma once

namespace host {

// Registers Fdt100.tlb from the program's folder, unless the machine has the library already, and keeps the
// library loaded for the life of the process.
void RegisterFdtTypeLibrary();

} // namespace host
