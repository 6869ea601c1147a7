// The hooks through which the framework lets the DTM of a particular device take part, each with the answer of a
// device that has nothing to add. They run on the frame's thread unless said otherwise.
#pragma once

#include "base/text/FdtEnums.h"
#include "platform/Windows.h"

#include <string>
#include <string_view>

class CDeviceType;
class CDTMInformationDocument;
class CDTMParameterDocument;
class CXMLNode;

enum class ELibraryNotification
{
    StateChanged = 1,
    LoadStarted = 2,
    LoadFinished = 3,
    SaveStarted = 4,
    SaveFinished = 5,
    StatusTextChanged = 6,
};

// How far a hook has come with work that the frame waits for.
enum class EOutcome
{
    Failed,
    Done,
    Pending, // the device tells the frame itself when it has finished
};

class IDTMBaseCallback
{
public:
    virtual ~IDTMBaseCallback() = default;

    // Identity
    virtual CLSID Callback_GetClassID() const { return {}; }
    // Any thread.
    virtual std::wstring Callback_GetTag() const { return L"_tag_not_available"; }
    virtual std::wstring Callback_GetVersionInfo() const { return {}; }
    // A finished information document, or none to have Callback_GetDTMInformation fill one.
    virtual std::wstring Callback_GetInformation() { return {}; }
    virtual void Callback_GetDTMInformation(CDTMInformationDocument&) {}
    virtual std::wstring Callback_GetDeviceIdentificationInformation(const CDeviceType&,
                                                                     std::wstring_view /*protocolId*/)
    {
        return {};
    }

    // Life
    virtual void Callback_ConfigureLogging() {}
    virtual void Callback_SetLanguage(std::wstring_view /*languageId*/) {}
    virtual bool Callback_AcceptDeviceType(const CDeviceType&) { return false; }
    virtual void Callback_Initialize(const CDeviceType&) {}
    virtual bool Callback_SetCommunication() { return true; }
    virtual EOutcome Callback_PrepareToReleaseCommunication() { return EOutcome::Done; }
    virtual bool Callback_ReleaseCommunication() { return true; }
    virtual bool Callback_PrepareToRelease() { return true; }
    virtual bool Callback_PrepareToDelete() { return true; }
    // The frame has let go of the DTM, perhaps in the middle of its work. Makes the device's threads end soon, without
    // waiting for them, and tells whether they have. It is repeated until they have.
    virtual bool Callback_StopThreads() { return true; }
    // On the thread that caused it.
    virtual void Callback_LibraryNotification(ELibraryNotification) {}

    // Data and functions
    virtual void Callback_GetParameterDocument(CDTMParameterDocument&) {}
    // Returns whether the document changed anything. Raises an error, and changes nothing, when it is not accepted.
    virtual bool Callback_SetParameterDocument(CDTMParameterDocument&) { return false; }
    virtual void Callback_OnChildParameterChanged(std::wstring_view /*systemTag*/) {}
    virtual void Callback_UpdateFunctions(const CXMLNode& /*functions*/, FdtOperationPhase) {}
    virtual EOutcome Callback_InvokeFunction(int32_t /*functionId*/, std::wstring_view /*invokeId*/)
    {
        return EOutcome::Failed;
    }
    virtual _variant_t Callback_GetItem(std::wstring_view /*key*/) { return {}; }
    virtual bool Callback_SetItem(std::wstring_view /*key*/, const _variant_t& /*value*/) { return true; }
};
