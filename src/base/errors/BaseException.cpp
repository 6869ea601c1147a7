/*
 * Builds error values and turns foreign exceptions into them. The public constructors and
 * factories end in one private constructor, which fills in the fields and the text for what().
 * While an error travels, each catcher puts its location in front of the trace. The message is
 * looked up when asked for, so it follows the language current at that time.
 */
#include "base/errors/BaseException.h"

#include "base/errors/DefaultErrorTexts.h"
#include "base/errors/IBaseExceptionAdapter.h"
#include "base/language/LanguageSupport.h"
#include "base/text/Format.h"
#include "base/text/StringUtilities.h"
#include "platform/com/ComPtr.h"

#include <memory>

namespace {

std::wstring SystemMessage(DWORD number)
{
    wchar_t text[1024];
    // Without IGNORE_INSERTS, a system text containing "%1" would demand arguments that nobody
    // passes here.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, number,
                                        MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), text, std::size(text), nullptr);
    if (length == 0)
        return Format(L"Unknown error 0x%08X", number);
    return CStringUtilities::TrimRight({text, length});
}

} // namespace

CBaseException::CBaseException(EError code, std::wstring_view message, std::wstring_view details, std::wstring location)
    : m_location(std::move(location)), m_details(details), m_message(message), m_code(code), m_hasError(true)
{
    // Built now because what() is noexcept and hands out a pointer, so the text must already be
    // stored. It uses m_location since the parameter has been moved from. Locations added later do
    // not appear in it.
    m_summary = CStringUtilities::ToAnsi(::Format(L"error %u at %s: %s %s", code, m_location, message, details));
}

CBaseException::CBaseException(EError code, std::wstring_view details, std::source_location where)
    : CBaseException(code, {}, details, FormatSourceLocation(where))
{}

CBaseException::CBaseException(std::wstring_view message, std::wstring_view details, std::source_location where)
    : CBaseException(EError::NotSpecified, message, details, FormatSourceLocation(where))
{}

CBaseException CBaseException::FromSystemError(DWORD number, std::wstring_view details, std::source_location where)
{
    return CBaseException(SystemMessage(number), details, where);
}

CBaseException CBaseException::FromCurrentException(std::source_location where)
{
    try {
        // Rethrowing lets the handlers below sort the exception by type. With no exception being
        // handled, this would call std::terminate.
        throw;
    } catch (const CBaseException& error) {
        // This handler must precede the one for std::exception, the base class, or code, details
        // and trace would be lost. The copy leaves the caught object unchanged.
        CBaseException outer = error;
        outer.AddLocation(FormatSourceLocation(where));
        return outer;
    } catch (const _com_error& error) {
        return CBaseException(EError::ComException, FormatComErrorReport(error), where);
    } catch (const _bstr_t& text) {
        // A thrown string becomes the message itself, with the code NotSpecified.
        return CBaseException(ToText(text), {}, where);
    } catch (const std::exception& error) {
        return CBaseException(EError::StandardException, CStringUtilities::FromAnsi(error.what()), where);
    } catch (const IBaseExceptionAdapter& error) {
        return CBaseException(EError{error.GetErrorCode()}, {}, error.GetDetails(),
                              FormatSourceLocation(where) + L'\n');
    } catch (...) {
        return CBaseException(EError::UnknownError, {}, where);
    }
}

std::wstring CBaseException::GetMessage() const
{
    if (m_code == EError::NotSpecified)
        return m_message;
    // The current language comes first, then the English default.
    return GetLanguageSupport().FindText(GetTextKey()).value_or(GetDefaultErrorTexts().GetText(m_code));
}

std::wstring CBaseException::GetTextKey() const
{
    return CLanguageSupport::GetErrorTextKey(m_code);
}

void CBaseException::AddLocation(std::wstring_view location)
{
    // With "A (a.cpp:1)" stored, adding "B (b.cpp:2)" gives B on the first line and A on the
    // second.
    m_location = std::wstring(location) + L'\n' + m_location;
}

void CBaseException::Throw(std::source_location where)
{
    AddLocation(FormatSourceLocation(where));
    // Throws a copy; this object keeps the added location as well.
    throw *this;
}

std::wstring CBaseException::Format(std::wstring_view pattern) const
{
    // One pass over the pattern, so that a "%d" inside the message is not taken for a placeholder.
    const size_t message = pattern.find(L"%m");
    // A placeholder that is absent yields npos, which the index never reaches.
    const size_t details = pattern.find(L"%d");
    const size_t location = pattern.find(L"%s");
    std::wstring text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (i == message || i == details || i == location) {
            text += i == message ? GetMessage() : i == details ? m_details : m_location;
            // Together with the loop's own step this skips both characters of the placeholder. A
            // second "%m" is copied as it stands.
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

HRESULT CBaseException::SetErrorInfo(const CLSID& classId, const IID& interfaceId) const
{
    ComPtr<ICreateErrorInfo> creator;
    // The error information is an extra: when it cannot be created, the caller still gets the
    // result code.
    if (SUCCEEDED(CreateErrorInfo(&creator))) {
        creator->SetGUID(interfaceId);
        if (LPOLESTR progId = nullptr; SUCCEEDED(ProgIDFromCLSID(classId, &progId))) {
            // ProgIDFromCLSID allocates the string and leaves freeing it to the caller.
            const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owner(progId, CoTaskMemFree);
            creator->SetSource(progId);
        }
        creator->SetDescription(GetMessage().data());
        ::SetErrorInfo(0, ComPtr<IErrorInfo>(creator));
    }
    return ToResult(m_code);
}

std::wstring FormatComErrorReport(const _com_error& error)
{
    // The error message is derived from the HRESULT, so the report says something even when the
    // COM server supplied no description.
    return Format(L"Report:\nDescription: %s\nError Message: %s\nSource: %s\n", ToText(error.Description()),
                  SystemMessage(error.Error()), ToText(error.Source()));
}
