// The folder combo: the user's documents, the drives, and the folders that lead down to the one that its file list
// shows. Choosing one takes the list there. Single-threaded apartment.
#pragma once

#include "companions/filecontrols/FileControl.h"
#include "platform/ole/EventConnection.h"

class CFolderCombo : public CComObject<Dual<IFolderCombo, kFileControlsLibrary>, CFileControl>
{
public:
    CFolderCombo();

    STDMETHODIMP putref_List(IDispatch* list) override;
    STDMETHODIMP GoUp() override;

protected:
    void FinalRelease() noexcept override { Destroy(); }
    HWND CreateContent() override;
    MessageResult OnMessage(const Message& message) override;

private:
    std::wstring CurrentFolder() const;
    void ShowFolders();
    void AddFolder(const std::wstring& path, int depth);
    void OnChoice();
    void Layout() const;

    ComPtr<IFileList> m_list;
    std::optional<CEventConnection> m_listEvents;
    std::vector<std::wstring> m_folders; // one for each entry
};
