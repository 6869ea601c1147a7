// The FDT functions whose status the framework keeps up to date. They are set up before they are registered with the
// function manager, and only read afterwards.
#pragma once

#include "base/text/FdtEnums.h"
#include "dtm/lifecycle/DtmState.h"

#include <optional>
#include <vector>

class CUIManager;
class IDTMNotification;

enum class ECommunicationMode
{
    WithCommunication,
    WithoutCommunication,
    Always,
};

class CFunctionBase
{
public:
    explicit CFunctionBase(int32_t functionId) : id(functionId) {}
    virtual ~CFunctionBase() = default;

    virtual bool IsAvailable(FdtOperationPhase phase, EDtmState state) const;

    const int32_t id;
    std::vector<FdtOperationPhase> phases; // empty for all
    ECommunicationMode communicationMode = ECommunicationMode::Always;
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    // A text key or a plain text; none keeps what the functions document says.
    std::optional<std::wstring> label;
    std::optional<std::wstring> name;
};

// A function that carries itself out, and tells the frame when it has finished.
class IFunctionCommand
{
public:
    virtual ~IFunctionCommand() = default;
    virtual void Execute(std::wstring_view invokeId, IDTMNotification& frame) = 0;
};

// A function that a control serves. It is not available while that control is open.
class CFunctionActiveX : public CFunctionBase, public IFunctionCommand
{
public:
    CFunctionActiveX(int32_t functionId, std::wstring_view progId, CUIManager& controls)
        : CFunctionBase(functionId), m_progId(progId), m_controls(controls)
    {}

    const std::wstring& GetProgId() const { return m_progId; }
    bool IsAvailable(FdtOperationPhase phase, EDtmState state) const override;
    void Execute(std::wstring_view invokeId, IDTMNotification& frame) override;

private:
    const std::wstring m_progId;
    CUIManager& m_controls;
};
