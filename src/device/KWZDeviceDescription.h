// Hands the tables of the T563Z to the FF model.
#pragma once

#include "model/ff/IFFDeviceDescription.h"

// Keeps no tables and no services, only the edition flag; each override builds what it needs when
// it is called.
class CKWZDeviceDescription final : public IFFDeviceDescription
{
public:
    explicit CKWZDeviceDescription(bool strale) : m_strale(strale) {}

    void InitializeViews(CFFViewService& views, const std::wstring& vfdTag) override;
    void InitializeMethods(CMethodEnvironment& environment) override;
    void InitializeParameters(IVirtualMemory& memory, ICommonServices* services, IOperations* operations) override;
    void InitializeCommands(CCommandAssembler& assembler, CCommandSelector& selector,
                            const std::wstring& vfdTag) override;
    void InitializeTransferLists(CUploadService& upload, CDownloadService& download) override;
    void InitializeMenus(IMenuBuilder& menus) override;
    void InitializeIdentity(CFFIdentificationService& identification) override;

private:
    // Fixed at construction and read only by InitializeIdentity. The device model creates this
    // object with the same flag that it stores itself.
    bool m_strale;
};
