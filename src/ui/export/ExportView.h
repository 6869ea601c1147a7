// The export page: the file browser below a choice of reasons, with a file name that the DTM proposes and the user may
// change. Thread of the control.
#pragma once

#include "interfaces/Interfaces.h"
#include "ui/filebrowser/FileBrowseView.h"

class CExportView : public CFileBrowseView
{
public:
    static constexpr int kReason = 206;
    static constexpr int kReasonLabel = 212;

    // Without the services no name is proposed.
    explicit CExportView(ComPtr<IDTMBaseServices> services);

    // As it is shown, in the current language.
    std::wstring GetExportReason() const { return WindowText(Item(kReason)); }

protected:
    void OnInitDialog() override;

private:
    const ComPtr<IDTMBaseServices> m_services;
};
