// The file list: the folders and files of one folder, with their sizes and dates. Opening a folder enters it.
// Single-threaded apartment.
#pragma once

#include "companions/filecontrols/FileControl.h"
#include "companions/filecontrols/FolderListing.h"
#include "platform/ole/EventSource.h"

class CFileList : public CComObject<Dual<IFileList, kFileControlsLibrary>, CFileControl, CEventSource>
{
public:
    CFileList();

    STDMETHODIMP put_Pattern(BSTR pattern) override;
    STDMETHODIMP get_Folder(BSTR* folder) override;
    // A folder that cannot be read is refused, and the list stays where it is.
    STDMETHODIMP put_Folder(BSTR folder) override;
    STDMETHODIMP put_AllowRenaming(VARIANT_BOOL allow) override;
    STDMETHODIMP CreateFolder(VARIANT_BOOL rename, VARIANT_BOOL* created) override;

protected:
    void FinalRelease() noexcept override { Destroy(); }
    const IID& EventInterface() const override { return DIID_DFileListEvents; }
    HWND CreateContent() override;
    MessageResult OnMessage(const Message& message) override;

private:
    // Keeps the Enter key, which a dialog would take for its default button.
    class CListView : public CWindow
    {
        MessageResult OnMessage(const Message& message) override;
    };

    bool Enter(const std::wstring& folder);
    void Refresh(const std::wstring& nameToSelect = {});
    void ShowEntries();
    void Layout();
    int SelectedRow() const; // -1 for none
    void Report(EFileListEvent event, int row);
    void Open(int row);
    void Rename(const wchar_t* name);
    MessageResult OnListNotification(const Message& message);

    CListView m_list;
    std::wstring m_folder;
    std::wstring m_pattern;
    std::vector<FolderEntry> m_entries; // one for each row
    bool m_allowRenaming = false;
    std::wstring m_newFolder; // the one entry that may be renamed, while the user types
};
