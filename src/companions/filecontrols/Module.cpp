// KWZT563ZDTM_FileControls.dll: the folder combo and the file list that compare and export show.
#include "companions/filecontrols/FileList.h"
#include "companions/filecontrols/FolderCombo.h"

const ModuleDescription& DescribeModule()
{
    // They are parts of our dialogs, not for a toolbox, so they lack the key "Control".
    static const std::vector<RegistryKey> keys{{L"TypeLib", GuidText(LIBID_KWZT563ZDTM_FileControlsLib)}};
    static const ModuleDescription module{
        .name = L"KWZT563ZDTM_FileControls",
        .classes = {{CLSID_FileList, L"File list", L"", CreateForFactory<CFileList>, keys},
                    {CLSID_FolderCombo, L"Folder combo", L"", CreateForFactory<CFolderCombo>, keys}},
        .yieldsToOtherServers = true,
    };
    return module;
}
