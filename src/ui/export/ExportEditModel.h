// The export user interface: Save asks the DTM to write the chosen file, and the control closes once it has.
// Thread of the control.
#pragma once

#include "ui/filebrowser/FileTaskEditModel.h"

namespace exporting {

class CEditModel : public CFileTaskEditModel
{
public:
    CEditModel();

private:
    void CreateViews() override;
    void OnTaskAction() override;
    void OnResult(const std::wstring& path, bool succeeded, const CXMLNode& result) override;
};

} // namespace exporting
