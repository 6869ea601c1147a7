/*
 * Looks up texts at the DTM and decides what to show when it has none. Both GetText functions go
 * through LookupText, which asks one service at most; a missing key is shown behind a mark, a
 * missing number falls back to the table of English texts. Nothing is cached, so each call asks
 * again.
 */
#include "ui/framework/texts/TextProvider.h"

namespace {

// Also the sign by which Translate recognizes a missing text, so the two must stay in step.
constexpr std::wstring_view kMissingMark = L"##";
// A plain array, because a string_view cannot be joined to a std::wstring with +.
constexpr wchar_t kNumberKey[] = L"UI_TEXT_";

// The names in braces are placeholders that this class returns unfilled.
constexpr std::pair<EText, std::wstring_view> kDefaultTexts[] = {
    {EText::Connected, L"Connected"},
    {EText::Disconnected, L"Disconnected"},
    {EText::ValidModified, L"ValidModified"},
    {EText::InvalidModified, L"InvalidModified"},
    {EText::AllDataLoaded, L"AllDataLoaded"},
    {EText::Default, L"Default"},
    {EText::Communicating, L"Communication with device is in progress"},
    {EText::DataSet, L"Data set"},
    {EText::DataSetLocked, L"Data set locked"},
    {EText::Device, L"Device"},
    {EText::DeviceLocked, L"Device locked"},
    {EText::Failure, L"Failure"},
    {EText::FunctionalCheck, L"Functional check"},
    {EText::OffSpecification, L"Off specification"},
    {EText::MaintenanceRequired, L"Maintenance required"},
    {EText::Ok, L"OK"},
    {EText::DiagnosisDeactivated, L"Diagnosis deactivated"},
    {EText::UnknownValidationError, L"Unknown validation error"},
    {EText::NumberOutOfRange, L"Numeric value must be within {min} and {max}"},
    {EText::LengthOutOfRange, L"String length must be within {min} and {max}"},
    {EText::NotAWholeNumber, L"Input is not a valid whole number"},
    {EText::NotAFloatingNumber, L"Input is not a valid floating number"},
    {EText::NotDivisible, L"Input value must be divisible by {step}"},
    {EText::ModifiedInDevice, L"Data modified in device"},
    {EText::DirectMode, L"Direct mode"},
    {EText::ButtonDisabled, L"This button is currently disabled!"},
    {EText::ValueNotAvailable, L"Value is not available!"},
    {EText::ValueRefreshing, L"This value is read from device periodically!"},
    {EText::ValueModified, L"This value is modified!"},
};

std::wstring MissingText(std::wstring_view key)
{
    return std::wstring(kMissingMark).append(key);
}

} // namespace

std::wstring CTextProvider::GetText(std::wstring_view key) const
{
    // Without a text, the key "Abc" comes back as "##Abc".
    return LookupText(key).value_or(MissingText(key));
}

std::wstring CTextProvider::GetText(EText number) const
{
    // EText::Failure is 13, so the DTM is asked for "UI_TEXT_13", and "Failure" is the fallback.
    return LookupText(kNumberKey + std::to_wstring(static_cast<uint32_t>(number))).value_or(GetDefaultText(number));
}

std::wstring CTextProvider::Translate(std::wstring_view text) const
{
    const std::wstring answer = GetText(text);
    // An answer that starts with the mark counts as missing, even if the DTM sent it as a text.
    return answer.starts_with(kMissingMark) ? std::wstring(text) : answer;
}

std::wstring CTextProvider::GetDefaultText(EText number)
{
    for (const auto& [known, text] : kDefaultTexts) {
        if (known == number)
            return std::wstring(text);
    }
    // Reached by a number outside the table: 2 gives "##UI_TEXT_2".
    return MissingText(kNumberKey + std::to_wstring(static_cast<int32_t>(number)));
}

std::optional<std::wstring> CTextProvider::LookupText(std::wstring_view key) const
{
    CBstr answer;
    // Stays a failure when no service is attached, so the callers use their fallbacks.
    HRESULT result = E_NOINTERFACE;
    if (m_extendedServices)
        result = m_extendedServices->GetLanguageText(ToBstr(key), answer.Out());
    else if (m_baseServices)
        result = m_baseServices->GetLanguageText(ToBstr(key), answer.Out());
    std::wstring text = answer.Text();
    // A DTM may report a missing text by success and the marked key; "##Abc" for "Abc" is
    // therefore no text.
    if (FAILED(result) || text == MissingText(key))
        return std::nullopt;
    return text;
}
