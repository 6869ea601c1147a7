// The page on which the user picks a file: a folder combo with a small toolbar, a file list, the file's name and its
// type. Its owner supplies the template, with the items named here. Thread of the control.
#pragma once

#include "ui/filebrowser/AnchoredView.h"
#include "ui/filebrowser/FileControls.h"
#include "ui/filebrowser/FileNameEdit.h"
#include "ui/framework/shell/IUIEditModel.h"

class CFileBrowseView : public CAnchoredView
{
public:
    enum ItemId
    {
        kName = 204,
        kType = 205,
        kTitle = 208,
        kFolderLabel = 209,
        kToolbarPlace = 210,
        kNameLabel = 211,
        kTypeLabel = 215,
        kFileList = 216,
        kFolderCombo = 217,
        kToolbar = 300, // made by the view
    };
    static constexpr DWORD kLabelStyle = WS_VISIBLE | WS_GROUP | SS_LEFT | SS_CENTERIMAGE;
    static constexpr DWORD kNameStyle = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    static constexpr DWORD kComboStyle = WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;

    static constexpr int kUpCommand = 11;
    static constexpr int kNewFolderCommand = 12;

    // The actions that the edit model is told of.
    static constexpr int kNameChanged = 100;
    static constexpr int kFileActivated = 101;

    // The pattern in the parentheses of a file type's text.
    static std::wstring PatternOf(std::wstring_view fileType);

    CFileBrowseView(const DialogTemplate& dialog, std::wstring titleKey, bool allowNewFolder = false);
    ~CFileBrowseView() override { Destroy(); }

    void SetEditModel(IUIEditModel* model) { m_editModel = model; }

    // The list's folder joined to the name, which may be empty. Empty when the list shows no folder of the file
    // system. Throws _com_error.
    std::wstring GetSelectedPath() const;

protected:
    void OnInitDialog() override;
    MessageResult OnMessage(const Message& message) override;

private:
    bool LinkFileControls();
    void FillFileTypes();
    void CreateToolbar();
    void OnFileTypeChange();
    void OnCommand(int command);
    void OnToolTipText(NMTTDISPINFOW& request);
    void OnFileListEvent(DISPID event, const CEventArguments& arguments);
    void Raise(int action);

    const std::wstring m_titleKey;
    const bool m_allowNewFolder;
    IUIEditModel* m_editModel = nullptr;
    CLateBound m_folderCombo;
    CLateBound m_fileList;
    CFileNameEdit m_nameEdit;
    UniqueImageList m_images;
    std::wstring m_shownToolTip;
};
