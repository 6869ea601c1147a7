// The one error object of the DTM: a code, the details of this occurrence and a trace of source locations.
// It is a value; any thread may make one.
//
//     throw CBaseException(EError::InvalidXPath, xpath);
#pragma once

#include "base/errors/ErrorCode.h"
#include "base/errors/SourceLocation.h"
#include "platform/Windows.h"

#include <exception>
#include <source_location>
#include <string>
#include <string_view>

class CBaseException : public std::exception
{
public:
    // "No error": HasError is false.
    CBaseException() = default;
    explicit CBaseException(EError code, std::wstring_view details = {},
                            std::source_location where = std::source_location::current());
    // An error with a message of its own; its code is NotSpecified.
    explicit CBaseException(std::wstring_view message, std::wstring_view details = {},
                            std::source_location where = std::source_location::current());

    // The message is the system's text for a Win32 error number.
    static CBaseException FromSystemError(DWORD number, std::wstring_view details = {},
                                          std::source_location where = std::source_location::current());
    // Converts the exception being handled, whatever its kind, and puts `where` in front of its trace.
    // Only for use inside a catch block.
    static CBaseException FromCurrentException(std::source_location where = std::source_location::current());

    bool HasError() const { return m_hasError; }
    EError GetErrorCode() const { return m_code; }
    // The error's own message for NotSpecified, else the text of the code in the current language.
    std::wstring GetMessage() const;
    std::wstring GetTextKey() const;
    const std::wstring& GetDetails() const { return m_details; }
    // One line a location: the latest catcher first, the throw site last.
    const std::wstring& GetLocation() const { return m_location; }
    const char* what() const noexcept override { return m_summary.c_str(); }

    void AddLocation(std::wstring_view location);
    [[noreturn]] void Throw(std::source_location where = std::source_location::current());

    // Fills in the first "%m" (message), "%d" (details) and "%s" (location trace) of the pattern.
    std::wstring Format(std::wstring_view pattern) const;
    // Installs the message as the thread's COM error information and returns the code as a result.
    HRESULT SetErrorInfo(const CLSID& classId = GUID{}, const IID& interfaceId = GUID{}) const;

private:
    CBaseException(EError code, std::wstring_view message, std::wstring_view details, std::wstring location);

    std::wstring m_location;
    std::wstring m_details;
    std::wstring m_message;
    std::string m_summary;
    EError m_code = EError::NotSpecified;
    bool m_hasError = false;
};

// 0x80040000 | code
constexpr HRESULT ToResult(EError code)
{
    return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, static_cast<uint16_t>(code));
}

std::wstring FormatComErrorReport(const _com_error& error);
