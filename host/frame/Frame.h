// A small FDT frame with one DTM in it, for tests and for trying the DTM out. It makes its calls in the order that
// real frames do, and dispatches messages whenever it waits. A step that the DTM refuses throws std::runtime_error.
// It lives on one thread, a single-threaded apartment; a process may have many.
#pragma once

#include "host/frame/Calls.h"
#include "host/frame/Container.h"
#include "platform/ole/ControlHost.h"

#include <cstdint>

namespace host {

// A data set as the frame keeps it in its project.
using DataSet = std::vector<uint8_t>;

ComPtr<IStream> ToStream(const DataSet& bytes);
DataSet ToBytes(IStream& stream);
std::wstring UserInformation(std::wstring_view userLevel);
std::wstring FunctionCall(int functionId);

class CFrame
{
public:
    // Creates the installed DTM, or takes a DTM object that is in its first state.
    explicit CFrame(const wchar_t* progId = L"KWZT563ZDTM.DTMCore");
    explicit CFrame(ComPtr<IDtm> dtm);
    CFrame(const CFrame&) = delete;
    CFrame& operator=(const CFrame&) = delete;
    // Lets go of the DTM in whatever state it is.
    ~CFrame();

    // Null after Release.
    IDtm* Dtm() const { return m_dtm; }
    CContainer& Container() const { return *m_container; }
    CEventLog& Events() const { return m_container->events; }

    // Both lead to the state Configured. The device type is chosen by name from the DTM's information document.
    void OpenNew(std::wstring_view deviceType, std::wstring_view userLevel = L"planningEngineer");
    void Open(const DataSet& dataSet, std::wstring_view userLevel = L"planningEngineer");
    // The first steps of OpenNew, to the state NewEnabled, and the document that it then hands to IDtm::InitNew.
    void Enable();
    std::wstring InitDocument(std::wstring_view deviceType) const;

    // Saves now. SavedDataSet is the result of the last save, also of one that the DTM asked for.
    const DataSet& Save();
    const DataSet& SavedDataSet() const { return m_dataSet; }
    bool IsDirty() const;

    // Gives the device its node address through the parameter document, as the DTM of its channel does.
    void SetAddress(unsigned address);
    void SetCommunication(IFdtCommunication* channel);
    void ReleaseCommunication();
    bool HasCommunication() const { return m_hasCommunication; }
    // Both ask for the transfer, wait for its end and return whether it succeeded.
    bool Upload();
    bool Download();

    std::wstring GetFunctions() const;
    // Creates the control of a function, without a window, and returns its invoke identifier.
    std::wstring OpenControl(const std::wstring& functionCall);
    // The same with a control that the caller made.
    std::wstring OpenControl(const std::wstring& functionCall, IDtmActiveXControl* control);
    // Opens the control of a function in a new child window that fills `parent` and goes when the control closes.
    std::wstring ShowControl(const std::wstring& functionCall, HWND parent);
    // That child window; null once the control has closed.
    HWND ControlWindow(const std::wstring& invokeId) const;
    bool CloseControl(const std::wstring& invokeId);

    // The orderly end: releases the communication if there is one, then the DTM.
    void Release();
    // Drops the reference to the DTM without a word to it.
    void Drop();

private:
    ComPtr<IDtmActiveXControl> CreateControl(const std::wstring& functionCall) const;
    void HandOverEnvironment();
    void Configure(std::wstring_view userLevel);
    template <class Method>
    bool Transfer(Method request, const std::wstring& finishedEvent);

    std::shared_ptr<CContainer> m_container = MakeComObject<CContainer>();
    ComPtr<IDtm> m_dtm;
    bool m_hasCommunication = false;
    DataSet m_dataSet;
    std::map<std::wstring, ComPtr<IDtmActiveXControl>> m_controls;
    std::map<std::wstring, CControlHost> m_controlHosts;
};

} // namespace host
