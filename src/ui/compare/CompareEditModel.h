// The compare wizard: the user picks an exported file on the first page, and reads on the second how the data set
// differs from it. Thread of the control.
#pragma once

#include "ui/filebrowser/FileTaskEditModel.h"

namespace compare {

class CEditModel : public CFileTaskEditModel
{
public:
    CEditModel();

    bool OnViewActivated(CViewActivatedEvent& event) override;

private:
    void CreateViews() override;
    void OnTaskAction() override;
    void OnFileNameChange() override { UpdateNextButton(); }
    void OnResult(const std::wstring& path, bool succeeded, const CXMLNode& result) override;
    void UpdateNextButton();

    std::wstring m_chosenPath;
    std::wstring m_comparedPath; // of the latest request
};

} // namespace compare
