// Where a user interface gets every text that it shows. Called on the thread of the control.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The framework's own texts. The DTM may translate one under the key "UI_TEXT_" and its number.
enum class EText : uint32_t
{
    Connected = 0,
    Disconnected = 1,
    ValidModified = 3,
    InvalidModified = 4,
    AllDataLoaded = 5,
    Default = 6,
    Communicating = 7,
    DataSet = 8,
    DataSetLocked = 9,
    Device = 10,
    DeviceLocked = 11,
    Failure = 13,
    FunctionalCheck = 14,
    OffSpecification = 15,
    MaintenanceRequired = 16,
    Ok = 17,
    DiagnosisDeactivated = 18,
    UnknownValidationError = 19,
    NumberOutOfRange = 20,
    LengthOutOfRange = 21,
    NotAWholeNumber = 22,
    NotAFloatingNumber = 23,
    NotDivisible = 24,
    ModifiedInDevice = 25,
    DirectMode = 26,
    ButtonDisabled = 27,
    ValueNotAvailable = 28,
    ValueRefreshing = 29,
    ValueModified = 30,
};

class ITextResource
{
public:
    virtual ~ITextResource() = default;

    // "##" and the key when the DTM has no text for it.
    virtual std::wstring GetText(std::wstring_view key) const = 0;
    // The built-in English text when the DTM has none.
    virtual std::wstring GetText(EText number) const = 0;
};
