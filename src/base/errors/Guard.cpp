/*
 * Sorts the exception being handled by type and writes one matching log entry, letting nothing
 * escape to the caller.
 */
#include "base/errors/Guard.h"

#include "base/errors/IBaseExceptionAdapter.h"
#include "base/log/Logger.h"
#include "base/text/StringUtilities.h"
#include "platform/com/ComPtr.h"

void LogCurrentException(std::wstring_view source, std::source_location where) noexcept
try {
    // The outer try also covers the handlers below: an exception thrown while logging would
    // otherwise leave a noexcept function and end the process.
    try {
        throw;
    } catch (const CBaseException& error) {
        // The error brings its own trace, so `where` is not passed on.
        LogException(error, source);
    } catch (const _com_error& error) {
        Log(ELogLevel::Error, source, L"COM exception", FormatComErrorReport(error), where);
    } catch (const _bstr_t& text) {
        Log(ELogLevel::Error, source, ToText(text), {}, where);
    } catch (const std::exception& error) {
        Log(ELogLevel::Error, source, L"C++ Exception", CStringUtilities::FromAnsi(error.what()), where);
    } catch (const IBaseExceptionAdapter& error) {
        GetLogger().Log(ELogLevel::Error, source, error.GetLocation(),
                        L"IBaseExceptionAdapter Exception, ErrorCode=" + std::to_wstring(error.GetErrorCode()),
                        error.GetDetails());
    } catch (...) {
        Log(ELogLevel::Error, source, L"Unhandled Exception", {}, where);
    }
} catch (...) {
    // Out of memory while describing the error. This is the last stop before the frame.
}
