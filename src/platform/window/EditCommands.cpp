#include "platform/window/EditCommands.h"

namespace {

struct CommandRow
{
    EEditCommand command;
    bool selectsAll;
    UINT message;
};

constexpr CommandRow kCommands[] = {
    {EEditCommand::Clear, false, WM_CLEAR}, {EEditCommand::ClearAll, true, WM_CLEAR},
    {EEditCommand::Copy, false, WM_COPY},   {EEditCommand::Cut, false, WM_CUT},
    {EEditCommand::Paste, false, WM_PASTE}, {EEditCommand::SelectAll, true, WM_NULL},
    {EEditCommand::Undo, false, EM_UNDO},
};

} // namespace

MessageResult HandleEditCommand(HWND edit, const Message& message)
{
    for (const CommandRow& row : kCommands) {
        if (message.id != WM_COMMAND || message.CommandId() != static_cast<int>(row.command))
            continue;
        if (row.selectsAll) {
            SendMessageW(edit, EM_SETSEL, 0, -1);
            SendMessageW(edit, EM_SCROLLCARET, 0, 0);
        }
        SendMessageW(edit, row.message, 0, 0);
        return 0;
    }
    return kNotHandled;
}
