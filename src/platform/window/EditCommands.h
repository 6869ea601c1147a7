// The standard commands of an edit control, as a menu or an accelerator table sends them in WM_COMMAND.
#pragma once

#include "platform/window/Message.h"

enum class EEditCommand
{
    Clear = 0xE120,
    ClearAll = 0xE121,
    Copy = 0xE122,
    Cut = 0xE123,
    Paste = 0xE125,
    SelectAll = 0xE12A,
    Undo = 0xE12B,
};

MessageResult HandleEditCommand(HWND edit, const Message& message);
