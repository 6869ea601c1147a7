// What the two controls share: a window that one common control fills, and the system's pictures of files.
// Single-threaded apartment.
#pragma once

#include "platform/com/ComObject.h"
#include "platform/com/Dispatch.h"
#include "platform/ole/OleControl.h"
#include "platform/window/Window.h"

#include <FileControls.h>

inline constexpr TypeLibrary kFileControlsLibrary{&LIBID_KWZT563ZDTM_FileControlsLib};

enum EFileListEvent : DISPID
{
    kFolderChanged = 1,
    kItemActivated = 2,
    kItemSelected = 10,
};

// The system owns this list. The position of a picture follows from the name alone; no disk is touched.
HIMAGELIST SystemImageList();
int SystemImageOf(const std::wstring& path, bool isFolder);

// The user's own folder for documents.
std::wstring DocumentsFolder();

class CFileControl : public COleControl, public CWindow
{
protected:
    // Makes the common control, as a child of Hwnd().
    virtual HWND CreateContent() = 0;

    bool CreateControlWindow(HWND parent) override;
    HWND GetControlWindow() const override { return Hwnd(); }
    MessageResult OnMessage(const Message& message) override { return OnControlMessage(message); }

    // Null while there is no window.
    HWND Content() const { return ::GetWindow(Hwnd(), GW_CHILD); }
};
