// The pages that a method shows, as MethodPage documents, and what their answers mean. A page belongs to the thread
// that runs the method.
#pragma once

#include "model/parameters/ParameterId.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class CParameterBase;
class ILocalVariableAccess;
class CMethodEnvironment;

// The parameters that a message can name by their position.
using IdentifierList = std::span<const ParameterId>;

struct PageContext
{
    std::wstring_view titleKey;
    const CMethodEnvironment& environment;
    const ILocalVariableAccess& variables;
};

// Replaces each "%...{n}" by the online value of the n-th identifier, and each "%...{name}" by that of a local
// variable. Throws invalid_message_exception for a reference to nothing.
std::wstring ExpandMessage(std::wstring_view message, IdentifierList ids, const PageContext& context);

enum class EAnswer
{
    Cancel = 0,
    Ok = 1,
    Yes = 2,
    No = 3,
    Other = 4,
};

// What matters of the document that a user interface sends back, as plain texts that can change threads.
struct PageResponse
{
    // Raises the loader's error for a text that is no XML.
    static PageResponse Parse(std::wstring_view document);

    EAnswer answer = EAnswer::Other;
    std::wstring clicked;
    std::wstring value;
};

class CBuiltInUIBase
{
public:
    virtual ~CBuiltInUIBase() = default;

    const std::wstring& GetXml() const { return m_xml; }
    // A page that needs no response is shown for the environment's message duration.
    virtual bool NeedsResponse() const { return true; }

protected:
    std::wstring m_xml;
};

class CBuiltInAcknowledge : public CBuiltInUIBase
{
public:
    CBuiltInAcknowledge(const PageContext& context, std::wstring_view message, IdentifierList ids);
};

class CBuiltInSelectFromMenu : public CBuiltInUIBase
{
public:
    // Options are separated by ";"; empty ones do not count.
    CBuiltInSelectFromMenu(const PageContext& context, std::wstring_view message, IdentifierList ids,
                           std::wstring_view options);

    // Counted from 1; 0 when the response names no option.
    int32_t GetSelection(const PageResponse& response) const;

private:
    std::vector<std::wstring> m_options;
};

class CBuiltInGetLocalVarValue : public CBuiltInUIBase
{
public:
    CBuiltInGetLocalVarValue(const PageContext& context, std::wstring_view message, IdentifierList ids,
                             std::wstring_view variableName);

    // False when there is no such variable or it refuses the entered text.
    bool StoreValue(const PageResponse& response) const;

private:
    CParameterBase* m_variable;
};

class CBuiltInDisplayMessage : public CBuiltInUIBase
{
public:
    CBuiltInDisplayMessage(const PageContext& context, std::wstring_view message, IdentifierList ids);

    bool NeedsResponse() const override { return false; }
};
