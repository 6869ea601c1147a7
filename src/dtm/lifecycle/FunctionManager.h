// The DTM's list of FDT functions: the document from which the frame builds its menus, and the way from a function
// call to the control or code that serves it. IFunctionManager is for any thread, the rest for the frame's.
#pragma once

#include "base/xml/XmlNode.h"
#include "dtm/lifecycle/Function.h"
#include "dtm/lifecycle/IDTMBaseCallback.h"
#include "dtm/lifecycle/IDtmContext.h"

#include <map>
#include <memory>
#include <mutex>

class CFunctionManagerImpl : public IFunctionManager
{
public:
    CFunctionManagerImpl(IDtmContext& dtm, CUIManager& controls, IDTMBaseCallback& device)
        : m_dtm(dtm), m_controls(controls), m_device(device)
    {}

    // Starts with an empty list.
    void Initialize();
    // Both replace the document, translating values of the form "{KEY}". Registered functions stay.
    void LoadTemplate(std::wstring_view document);
    void LoadTemplateFromFile(const std::wstring& path);
    // Raises InvalidKey when the identifier is in use.
    void RegisterFunction(std::unique_ptr<CFunctionBase> function);

    // These append a function to the document, and register it.
    void AddStandardFunction(int32_t functionId, FdtApplicationId application, std::wstring_view progId,
                             ECommunicationMode mode, bool printable);
    void AddActiveXFunction(int32_t functionId, std::wstring_view label, std::wstring_view progId,
                            ECommunicationMode mode, bool printable);
    void AddFunction(int32_t functionId, std::wstring_view label, ECommunicationMode mode, bool printable);

    // The document with every status brought up to date for the frame's operation phase.
    std::wstring GetXML(std::wstring_view operationState);
    void ExecuteFunction(std::wstring_view invokeId, std::wstring_view functionCall);
    // Without braces. Raises InvalidProgId for a control that is not installed.
    std::wstring FindActiveXClassId(std::wstring_view functionCall) const;

    // Availability is read from the document as the last GetXML left it.
    void CheckFunctionAvailable(int32_t functionId, bool printing) const override;
    std::wstring GetFunctionCall(int32_t functionId, bool check, FdtOperationPhase phase = {},
                                 FdtApplicationId application = {}) const override;
    std::wstring FindActiveXProgId(std::wstring_view functionCall) const override;

private:
    void SetDocument(const CXMLNode& document);
    CFunctionBase* Find(int32_t functionId) const;
    void UpdateStatus(const CFunctionBase& function, FdtOperationPhase phase) const;
    CXMLNode Append(std::unique_ptr<CFunctionBase> function, ECommunicationMode mode, std::wstring_view elementName);

    IDtmContext& m_dtm;
    CUIManager& m_controls;
    IDTMBaseCallback& m_device;

    mutable std::recursive_mutex m_mutex;
    CXMLNode m_document;
    std::map<int32_t, std::unique_ptr<CFunctionBase>> m_functions;
};
