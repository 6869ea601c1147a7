// The Windows and COM headers, with the settings that the whole project shares. Include this in place of <windows.h>.
#pragma once

// Lets _com_ptr_t be made from nullptr.
#define _NATIVE_NULLPTR_SUPPORTED

#include <windows.h>

#include <comdef.h>
#include <ocidl.h>
#include <olectl.h>

// Names that our own classes use; the Win32 functions are FindTextW and GetMessageW.
#undef FindText
#undef GetMessage
