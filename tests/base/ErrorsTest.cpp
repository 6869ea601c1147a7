/*
 * Runs bodies that throw different kinds of exception through the guards and checks the
 * CBaseException or the log entry that results. GuardKeep returns the error, GuardLog writes it
 * and returns false, and GuardRethrow passes it on with one more trace line. The later tests cover
 * what the error then offers: its trace, message, formatted text and COM error information. Texts
 * set in the shared language support are cleared again, as they would change messages elsewhere.
 */
#include "base/errors/Guard.h"
#include "base/errors/IBaseExceptionAdapter.h"
#include "base/language/LanguageSupport.h"
#include "base/text/StringUtilities.h"
#include "platform/com/ComPtr.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

// The trace test expects lines that begin with "CThrower::", without the vector return type or the
// int parameter. Moving or renaming this type or its methods changes those lines.
struct CThrower
{
    static std::vector<int> Inner() { throw CBaseException(EError::Busy, L"why"); }
    static std::vector<int> Outer(int)
    {
        return GuardRethrow([] { return Inner(); });
    }
};

namespace {

// An adapter carries no message of its own; the guard finds "Timeout" from code 565.
struct ForeignError : IBaseExceptionAdapter
{
    uint16_t GetErrorCode() const override { return 565; }
    std::wstring GetLocation() const override { return L"elsewhere"; }
    std::wstring GetDetails() const override { return L"late"; }
};

TEST(Guard, KeepsOrLogsEveryKindOfException)
{
    // Code, message and details describe the error that GuardKeep returns, while logged is the
    // headline that GuardLog writes, which can differ from the message. The second body calls
    // through an empty ComPtr and must end as a COM error.
    const struct
    {
        void (*body)();
        int code;
        std::wstring message, details, logged;
    } cases[] = {
        {[] { throw CBaseException(EError::InvalidXml, L"x"); }, 526, L"Invalid XML format", L"x",
         L"Invalid XML format"},
        {[] { ComPtr<IStream>()->Revert(); }, 549, L"Catched COM wrapper exception",
         L"Report:\nDescription: \nError Message: ", L"COM exception"},
        {[] { throw _bstr_t(L"text"); }, 512, L"text", L"", L"text"},
        {[] { throw std::runtime_error("what"); }, 550, L"Catched standard C++ exception", L"what", L"C++ Exception"},
        {[] { throw ForeignError(); }, 565, L"Timeout", L"late", L"IBaseExceptionAdapter Exception, ErrorCode=565"},
        {[] { throw 1; }, 516, L"Unknown error", L"", L"Unhandled Exception"},
    };
    for (const auto& [body, code, message, details, logged] : cases) {
        const CBaseException error = GuardKeep(body);
        EXPECT_EQ(ErrorNumber(error), code);
        EXPECT_EQ(error.GetMessage(), message);
        // Just the start is compared, because the COM details go on with text after "Error
        // Message: ".
        EXPECT_TRUE(error.GetDetails().starts_with(details)) << code;

        // A new capture for each case keeps the list below at exactly one entry.
        LogCapture log;
        EXPECT_FALSE(GuardLog(L"tag", body));
        ASSERT_EQ(log.Messages(ELogLevel::Error), std::vector{logged});
        EXPECT_EQ(log.Entries()[0].source, L"tag");
        EXPECT_EQ(log.Entries()[0].details, error.GetDetails());
    }
    EXPECT_FALSE(GuardKeep([] {}).HasError());
    EXPECT_TRUE(GuardLog([] {}));
}

TEST(BaseException, TraceRunsFromTheLastCatcherToTheThrowSite)
{
    // The three lines are the GuardKeep call in this test, then Outer, which rethrows, then Inner,
    // which throws.
    const auto trace = CStringUtilities::Split(GuardKeep([] { CThrower::Outer(1); }).GetLocation(), L"\n");
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_TRUE(trace[1].starts_with(L"CThrower::Outer (ErrorsTest.cpp:"));
    EXPECT_TRUE(trace[2].starts_with(L"CThrower::Inner (ErrorsTest.cpp:"));
}

TEST(BaseException, MessageIsItsOwnOrTranslatedOrEnglish)
{
    // Details do not stand in for a missing message: without a specified error the message is
    // empty, and a number without a text gives "_not_found_".
    EXPECT_EQ(CBaseException(EError::NotSpecified, L"details").GetMessage(), L"");
    EXPECT_EQ(CBaseException(EError{586}).GetMessage(), L"_not_found_");
    EXPECT_EQ(CBaseException(EError{585}).GetMessage(), L"Permission not granted due to user level");
    EXPECT_NE(CBaseException::FromSystemError(ERROR_FILE_NOT_FOUND).GetMessage().find(L"found"), std::wstring::npos);
    GetLanguageSupport().SetText(L"ERROR_TEXT_526", L"Kein XML");
    EXPECT_EQ(CBaseException(EError::InvalidXml).GetMessage(), L"Kein XML");
    GetLanguageSupport().Clear();
}

TEST(BaseException, FormatLeavesPlaceholdersInsideItsPartsAlone)
{
    const CBaseException error(L"50%d of %s", L"%m");
    // Inserted parts are not searched again, otherwise the details would land at the %d inside
    // "50%d of %s". A second %m in the pattern stays as it is.
    EXPECT_EQ(error.Format(L"%m|%d|%s|%m"), L"50%d of %s|%m|" + error.GetLocation() + L"|%m");
}

TEST(BaseException, BecomesComErrorInformation)
{
    // The low word 0x219 is 537, placed in the interface facility of an HRESULT.
    EXPECT_EQ(CBaseException(EError::OpenViews).SetErrorInfo(), static_cast<HRESULT>(0x80040219));
    ComPtr<IErrorInfo> info;
    // GetErrorInfo takes the error object off the thread, so nothing is left for later tests.
    ASSERT_EQ(GetErrorInfo(0, &info), S_OK);
    CBstr description;
    info->GetDescription(description.Out());
    EXPECT_EQ(description.Text(), L"DTM has open view(s)");
}

} // namespace
