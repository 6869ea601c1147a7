// What a device tells the FF model about itself: each function runs the initializer of one table. They are called in
// this order while the model starts.
#pragma once

#include <string>

class CCommandAssembler;
class CCommandSelector;
class CDownloadService;
class CFFIdentificationService;
class CFFViewService;
class CMethodEnvironment;
class CUploadService;
class ICommonServices;
class IMenuBuilder;
class IOperations;
class IVirtualMemory;

class IFFDeviceDescription
{
public:
    virtual ~IFFDeviceDescription() = default;

    virtual void InitializeViews(CFFViewService& views, const std::wstring& vfdTag) = 0;
    virtual void InitializeMethods(CMethodEnvironment& environment) = 0;
    // Once for each memory. Only the first call has services, so that each name is entered once.
    virtual void InitializeParameters(IVirtualMemory& memory, ICommonServices* services, IOperations* operations) = 0;
    virtual void InitializeCommands(CCommandAssembler& assembler, CCommandSelector& selector,
                                    const std::wstring& vfdTag) = 0;
    virtual void InitializeTransferLists(CUploadService& upload, CDownloadService& download) = 0;
    virtual void InitializeMenus(IMenuBuilder& menus) = 0;
    virtual void InitializeIdentity(CFFIdentificationService& identification) = 0;
};
