// What happens on the screen, as the edit model learns of it. The raiser builds an event on its stack, hands it to the
// controller, and reads afterwards whether the handler rejected it. Thread of the control.
#pragma once

#include "ui/framework/controls/ChoiceCollection.h"

#include <optional>

enum class EEventType
{
    TextDataGet = 1,
    TextDataSet,
    Action,
    ViewRequest,
    ComboBoxGet,
    ComboBoxSet,
    BitEnumGet,
    BitEnumSet,
    ViewActivated,
    GenericSet,
    OptionGet,
    OptionSet,
};

// Of a toolbar button: after the click in an event, at the start when the button is added.
enum class ECheckState
{
    Checked,
    Unchecked,
    PushButton,
};

// The control that raises an event.
struct EventSource
{
    int viewId = 0;
    int controlId = 0;
    std::wstring tag;
};

struct ActionData
{
    int actionId;
    ECheckState checkState = ECheckState::PushButton;
    std::wstring tag = {};
};

struct ViewEventData
{
    int viewId;
};

// In a set event, `valid` is the verdict of the control's validator.
struct TextSetData
{
    EventSource source;
    std::wstring text;
    bool valid;
};

struct BitEnumSetData
{
    EventSource source;
    uint32_t bitMask;
    bool valid;
};

struct ComboBoxSetData
{
    EventSource source;
    CChoice choice;
    int selectedIndex;
};

struct OptionSetData
{
    EventSource source;
    CChoice choice;
};

// A control's question for its value. No edit model has a handler for one.
template <class Value>
struct GetData
{
    EventSource source;
    Value value = {};
    std::wstring secondText = {};
    bool firstFlag = true;
    bool secondFlag = false;
    bool marked = false;
};

class IUIEventCallback;

class CUIEventBase
{
public:
    virtual ~CUIEventBase() = default;

    virtual EEventType GetType() const = 0;
    // Calls the one handler for this type of event and returns its answer.
    virtual bool Accept(IUIEventCallback& callback) = 0;

    // A handler rejects a value with this; the control then shows the text.
    void SetSemanticError(std::wstring text) { m_semanticError = std::move(text); }
    bool HasSemanticError() const { return m_semanticError.has_value(); }
    std::wstring GetSemanticErrorText() const { return m_semanticError.value_or(L""); }

private:
    std::optional<std::wstring> m_semanticError;
};

//     CActionEvent event({.actionId = 10});
template <EEventType Type, class Data>
class CUIEvent : public CUIEventBase, public Data
{
public:
    explicit CUIEvent(Data data) : Data(std::move(data)) {}

    EEventType GetType() const override { return Type; }
    bool Accept(IUIEventCallback& callback) override;
};

using CActionEvent = CUIEvent<EEventType::Action, ActionData>;
using CViewRequestEvent = CUIEvent<EEventType::ViewRequest, ViewEventData>;
using CViewActivatedEvent = CUIEvent<EEventType::ViewActivated, ViewEventData>;
using CTextDataSetEvent = CUIEvent<EEventType::TextDataSet, TextSetData>;
using CGenericSetEvent = CUIEvent<EEventType::GenericSet, TextSetData>;
using CBitEnumSetEvent = CUIEvent<EEventType::BitEnumSet, BitEnumSetData>;
using CComboBoxSetEvent = CUIEvent<EEventType::ComboBoxSet, ComboBoxSetData>;
using COptionSetEvent = CUIEvent<EEventType::OptionSet, OptionSetData>;
using CTextDataGetEvent = CUIEvent<EEventType::TextDataGet, GetData<std::wstring>>;
using CBitEnumGetEvent = CUIEvent<EEventType::BitEnumGet, GetData<uint32_t>>;
using CComboBoxGetEvent = CUIEvent<EEventType::ComboBoxGet, GetData<std::optional<CChoiceCollection>>>;
using COptionGetEvent = CUIEvent<EEventType::OptionGet, GetData<CChoiceCollection>>;

// A handler answers whether it took the event.
class IUIEventCallback
{
public:
    virtual ~IUIEventCallback() = default;

    virtual bool OnAction(CActionEvent&) { return false; }
    virtual bool OnViewActivated(CViewActivatedEvent&) { return false; }
    // The handler is expected to create the view and add it to the controller.
    virtual bool OnViewRequest(CViewRequestEvent&) { return false; }
    virtual bool OnBitEnumSet(CBitEnumSetEvent&) { return false; }
    virtual bool OnComboBoxSet(CComboBoxSetEvent&) { return false; }
    virtual bool OnTextDataSet(CTextDataSetEvent&) { return false; }
    virtual bool OnGenericSet(CGenericSetEvent&) { return false; }
    virtual bool OnOptionSet(COptionSetEvent&) { return false; }
};

template <EEventType Type, class Data>
bool CUIEvent<Type, Data>::Accept([[maybe_unused]] IUIEventCallback& callback)
{
    if constexpr (Type == EEventType::Action)
        return callback.OnAction(*this);
    else if constexpr (Type == EEventType::ViewActivated)
        return callback.OnViewActivated(*this);
    else if constexpr (Type == EEventType::ViewRequest)
        return callback.OnViewRequest(*this);
    else if constexpr (Type == EEventType::BitEnumSet)
        return callback.OnBitEnumSet(*this);
    else if constexpr (Type == EEventType::ComboBoxSet)
        return callback.OnComboBoxSet(*this);
    else if constexpr (Type == EEventType::TextDataSet)
        return callback.OnTextDataSet(*this);
    else if constexpr (Type == EEventType::GenericSet)
        return callback.OnGenericSet(*this);
    else if constexpr (Type == EEventType::OptionSet)
        return callback.OnOptionSet(*this);
    else
        return false;
}
