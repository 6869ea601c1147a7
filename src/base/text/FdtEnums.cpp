#include "base/text/FdtEnums.h"

#include "base/text/EnumTexts.h"

namespace {

constexpr EnumText<FdtOperationPhase> kOperationPhaseTexts[] = {
    {FdtOperationPhase::NotSupported, L"notSupported"},
    {FdtOperationPhase::Engineering, L"engineering"},
    {FdtOperationPhase::Commissioning, L"commissioning"},
    {FdtOperationPhase::Runtime, L"runtime"},
    {FdtOperationPhase::Service, L"service"},
};

constexpr EnumText<FdtDataSetState> kDataSetStateTexts[] = {
    {FdtDataSetState::Default, L"default"},
    {FdtDataSetState::ValidModified, L"validModified"},
    {FdtDataSetState::InvalidModified, L"invalidModified"},
    {FdtDataSetState::AllDataLoaded, L"allDataLoaded"},
};

constexpr EnumText<FdtUserLevel> kUserLevelTexts[] = {
    {FdtUserLevel::Observer, L"observer"},
    {FdtUserLevel::Operator, L"operator"},
    {FdtUserLevel::Maintenance, L"maintenance"},
    {FdtUserLevel::PlanningEngineer, L"planningEngineer"},
};

constexpr EnumText<FdtCommunicationError> kCommunicationErrorTexts[] = {
    {FdtCommunicationError::Abort, L"abort"},
    {FdtCommunicationError::NoConnection, L"noConnection"},
    {FdtCommunicationError::InvalidCommunicationReference, L"invalidCommunicationReference"},
    {FdtCommunicationError::NotSupportedFeature, L"notSupportedFeature"},
    {FdtCommunicationError::Busy, L"busy"},
    {FdtCommunicationError::NoParallelServices, L"noParallelServices"},
    {FdtCommunicationError::Timeout, L"timeout"},
    {FdtCommunicationError::NoPendingRequest, L"noPendingRequest"},
    {FdtCommunicationError::DtmSpecific, L"dtmSpecific"},
    {FdtCommunicationError::UnknownError, L"unknownError"},
    {FdtCommunicationError::SequenceTimeExpired, L"sequenceTimeExpired"},
};

constexpr EnumText<FdtMessageType> kMessageTypeTexts[] = {
    {FdtMessageType::Exclamation, L"messageExclamation"},
    {FdtMessageType::Information, L"messageInformation"},
    {FdtMessageType::Question, L"messageQuestion"},
    {FdtMessageType::Stop, L"messageStop"},
};

constexpr EnumText<FdtButtonSet> kButtonSetTexts[] = {
    {FdtButtonSet::AbortRetryIgnore, L"buttonsAbortRetryIgnore"},
    {FdtButtonSet::Ok, L"buttonsOk"},
    {FdtButtonSet::OkCancel, L"buttonsOkCancel"},
    {FdtButtonSet::RetryCancel, L"buttonsRetryCancel"},
    {FdtButtonSet::YesNo, L"buttonsYesNo"},
    {FdtButtonSet::YesNoCancel, L"buttonsYesNoCancel"},
};

constexpr EnumText<FdtDefaultButton> kDefaultButtonTexts[] = {
    {FdtDefaultButton::Abort, L"buttonAbort"},   {FdtDefaultButton::Retry, L"buttonRetry"},
    {FdtDefaultButton::Ignore, L"buttonIgnore"}, {FdtDefaultButton::Ok, L"buttonOk"},
    {FdtDefaultButton::Cancel, L"buttonCancel"}, {FdtDefaultButton::Yes, L"buttonYes"},
    {FdtDefaultButton::No, L"buttonNo"},
};

constexpr EnumText<FdtButtonResult> kButtonResultTexts[] = {
    {FdtButtonResult::None, L"nobutton"},     {FdtButtonResult::Abort, L"buttonAbort"},
    {FdtButtonResult::Retry, L"buttonRetry"}, {FdtButtonResult::Ignore, L"buttonIgnore"},
    {FdtButtonResult::Ok, L"buttonOk"},       {FdtButtonResult::Cancel, L"buttonCancel"},
    {FdtButtonResult::Yes, L"buttonYes"},     {FdtButtonResult::No, L"buttonNo"},
};

constexpr EnumText<FdtRequestResult> kRequestResultTexts[] = {
    {FdtRequestResult::NotSupported, L"notSupported"},
    {FdtRequestResult::Denied, L"denied"},
    {FdtRequestResult::SystemResponse, L"systemResponse"},
    {FdtRequestResult::Ok, L"ok"},
};

constexpr EnumText<ELogLevel> kLogLevelTexts[] = {
    {ELogLevel::Error, L"LOG_LEVEL_ERROR"},
    {ELogLevel::Warning, L"LOG_LEVEL_WARNING"},
    {ELogLevel::Info, L"LOG_LEVEL_INFO"},
    {ELogLevel::Trace, L"LOG_LEVEL_TRACE"},
    {ELogLevel::LibraryTrace, L"LOG_LEVEL_LIBRARY_TRACE"},
};

constexpr EnumText<FdtVersionId> kVersionIdTexts[] = {
    {FdtVersionId::Fdt12, L"Fdt 1.2"},
    {FdtVersionId::Fdt121, L"Fdt 1.2.1"},
};

constexpr EnumText<FdtDeviceGraphicState> kDeviceGraphicStateTexts[] = {
    {FdtDeviceGraphicState::Device, L"device"},
    {FdtDeviceGraphicState::Diagnosis, L"diagnosis"},
    {FdtDeviceGraphicState::Oem, L"oem"},
};

constexpr EnumText<FdtDocumentClassification> kDocumentClassificationTexts[] = {
    {FdtDocumentClassification::Help, L"help"},
    {FdtDocumentClassification::TechnicalDocumentation, L"technicalDocumentation"},
    {FdtDocumentClassification::OrderingInformation, L"orderingInformation"},
    {FdtDocumentClassification::Miscellaneous, L"miscellaneous"},
};

constexpr EnumText<FdtDocumentReference> kDocumentReferenceTexts[] = {
    {FdtDocumentReference::File, L"file"},
    {FdtDocumentReference::Url, L"url"},
    {FdtDocumentReference::Exe, L"exe"},
};

constexpr EnumText<FdtAddressResult> kAddressResultTexts[] = {
    {FdtAddressResult::Ok, L"ok"},
    {FdtAddressResult::FailedToSet, L"failedToSet"},
    {FdtAddressResult::FailedDuplicateAddress, L"failedDuplicateAddress"},
    {FdtAddressResult::Cancelled, L"cancelled"},
    {FdtAddressResult::DtmSpecificError, L"dtmSpecificError"},
};

constexpr EnumText<FdtAddressMode> kAddressModeTexts[] = {
    {FdtAddressMode::AllAddresses, L"allAddresses"},
    {FdtAddressMode::OpenGUI, L"openGUI"},
};

constexpr EnumText<FdtProtocolRequirement> kProtocolRequirementTexts[] = {
    {FdtProtocolRequirement::Supported, L"supported"},
    {FdtProtocolRequirement::Required, L"required"},
};

constexpr EnumText<FdtLevelOfSupport> kLevelOfSupportTexts[] = {
    {FdtLevelOfSupport::Full, L"full"},
    {FdtLevelOfSupport::Partial, L"partial"},
};

constexpr EnumText<FdtAddressDialogMode> kAddressDialogModeTexts[] = {
    {FdtAddressDialogMode::OpenUserInterface, L"openUserInterface"},
    {FdtAddressDialogMode::NoUserInterface, L"noUserInterface"},
    {FdtAddressDialogMode::SetNextValidAddress, L"setNextValidAddress"},
};

constexpr EnumText<FdtApplicationId> kApplicationIdTexts[] = {
    {FdtApplicationId::AdjustSetValue, L"fdtAdjustSetValue"},
    {FdtApplicationId::AssetManagement, L"fdtAssetManagement"},
    {FdtApplicationId::AuditTrail, L"fdtAuditTrail"},
    {FdtApplicationId::Configuration, L"fdtConfiguration"},
    {FdtApplicationId::Diagnosis, L"fdtDiagnosis"},
    {FdtApplicationId::Force, L"fdtForce"},
    {FdtApplicationId::Management, L"fdtManagement"},
    {FdtApplicationId::Observe, L"fdtObserve"},
    {FdtApplicationId::OfflineCompare, L"fdtOfflineCompare"},
    {FdtApplicationId::OfflineParameterize, L"fdtOfflineParameterize"},
    {FdtApplicationId::OnlineCompare, L"fdtOnlineCompare"},
    {FdtApplicationId::OnlineParameterize, L"fdtOnlineParameterize"},
    {FdtApplicationId::Identify, L"fdtIdentify"},
    {FdtApplicationId::Calibration, L"fdtCalibration"},
    {FdtApplicationId::MainOperation, L"fdtMainOperation"},
    {FdtApplicationId::NetworkManagement, L"fdtNetworkManagement"},
};

constexpr EnumText<FdtDataType> kDataTypeTexts[] = {
    {FdtDataType::Byte, L"byte"},
    {FdtDataType::Float, L"float"},
    {FdtDataType::Double, L"double"},
    {FdtDataType::Int, L"int"},
    {FdtDataType::Unsigned, L"unsigned"},
    {FdtDataType::Enumerator, L"enumerator"},
    {FdtDataType::BitEnumerator, L"bitEnumerator"},
    {FdtDataType::Index, L"index"},
    {FdtDataType::Ascii, L"ascii"},
    {FdtDataType::PackedAscii, L"packedAscii"},
    {FdtDataType::Password, L"password"},
    {FdtDataType::BitString, L"bitString"},
    {FdtDataType::HexString, L"hexString"},
    {FdtDataType::Date, L"date"},
    {FdtDataType::Time, L"time"},
    {FdtDataType::DateAndTime, L"dateAndTime"},
    {FdtDataType::Duration, L"duration"},
    {FdtDataType::Binary, L"binary"},
    {FdtDataType::Structured, L"structured"},
    {FdtDataType::DtmSpecific, L"dtmSpecific"},
};

constexpr EnumText<FdtStatusFlag> kStatusFlagTexts[] = {
    {FdtStatusFlag::Ok, L"ok"},
    {FdtStatusFlag::Warning, L"warning"},
    {FdtStatusFlag::Error, L"error"},
    {FdtStatusFlag::Invalid, L"invalid"},
};

constexpr EnumText<FdtDefinitionScope> kDefinitionScopeTexts[] = {
    {FdtDefinitionScope::Standard, L"standard"},
    {FdtDefinitionScope::Specific, L"specific"},
};

constexpr EnumText<FdtVariableClass> kVariableClassTexts[] = {
    {FdtVariableClass::Alarm, L"alarm"},
    {FdtVariableClass::AnalogInput, L"analogInput"},
    {FdtVariableClass::AnalogOutput, L"analogOutput"},
    {FdtVariableClass::Computation, L"computation"},
    {FdtVariableClass::Contained, L"contained"},
    {FdtVariableClass::Correction, L"correction"},
    {FdtVariableClass::Device, L"device"},
    {FdtVariableClass::Diagnostic, L"diagnostic"},
    {FdtVariableClass::DigitalInput, L"digitalInput"},
    {FdtVariableClass::DigitalOutput, L"digitalOutput"},
    {FdtVariableClass::Discrete, L"discrete"},
    {FdtVariableClass::DiscreteInput, L"discreteInput"},
    {FdtVariableClass::DiscreteOutput, L"discreteOutput"},
    {FdtVariableClass::Dynamic, L"dynamic"},
    {FdtVariableClass::Frequency, L"frequency"},
    {FdtVariableClass::FrequencyInput, L"frequencyInput"},
    {FdtVariableClass::FrequencyOutput, L"frequencyOutput"},
    {FdtVariableClass::Hart, L"hart"},
    {FdtVariableClass::Input, L"input"},
    {FdtVariableClass::Local, L"local"},
    {FdtVariableClass::LocalDisplay, L"localDisplay"},
    {FdtVariableClass::Operate, L"operate"},
    {FdtVariableClass::Output, L"output"},
    {FdtVariableClass::SensorCorrection, L"sensorCorrection"},
    {FdtVariableClass::Service, L"service"},
    {FdtVariableClass::Tune, L"tune"},
    {FdtVariableClass::Others, L"others"},
};

constexpr EnumText<FdtQuality> kQualityTexts[] = {
    {FdtQuality::Bad, L"bad"},
    {FdtQuality::BadConfigurationError, L"badConfigurationError"},
    {FdtQuality::BadNotConnected, L"badNotConnected"},
    {FdtQuality::BadDeviceFailure, L"badDeviceFailure"},
    {FdtQuality::BadSensorFailure, L"badSensorFailure"},
    {FdtQuality::BadLastKnownValue, L"badLastKnownValue"},
    {FdtQuality::BadCommFailure, L"badCommFailure"},
    {FdtQuality::BadOutOfService, L"badOutOfService"},
    {FdtQuality::BadWaitingForInitialData, L"badWaitingForInitialData"},
    {FdtQuality::Uncertain, L"uncertain"},
    {FdtQuality::UncertainLastUsableValue, L"uncertainLastUsableValue"},
    {FdtQuality::UncertainSensorNotAccurate, L"uncertainSensorNotAccurate"},
    {FdtQuality::UncertainEUExceeded, L"uncertainEUExceeded"},
    {FdtQuality::UncertainSubNormal, L"uncertainSubNormal"},
    {FdtQuality::Good, L"good"},
    {FdtQuality::GoodLocalOverride, L"goodLocalOverride"},
};

constexpr EnumText<FdtLimit> kLimitTexts[] = {
    {FdtLimit::None, L"none"},
    {FdtLimit::Low, L"low"},
    {FdtLimit::High, L"high"},
    {FdtLimit::Constant, L"constant"},
};

constexpr EnumText<FdtLockError> kLockErrorTexts[] = {
    {FdtLockError::DtmSpecific, L"dtmSpecific"},       {FdtLockError::NoLock, L"noLock"},
    {FdtLockError::NotLongerValid, L"notLongerValid"}, {FdtLockError::OutOfResources, L"outOfResources"},
    {FdtLockError::InvalidValue, L"invalidValue"},
};

} // namespace

std::wstring OperationPhaseToString(FdtOperationPhase value)
{
    return EnumToText(kOperationPhaseTexts, value, L"notSupported");
}

FdtOperationPhase StringToOperationPhase(std::wstring_view text)
{
    return TextToEnum(kOperationPhaseTexts, text, FdtOperationPhase::NotSupported);
}

std::wstring DataSetStateToString(FdtDataSetState value)
{
    return EnumToText(kDataSetStateTexts, value, L"default");
}

FdtDataSetState StringToDataSetState(std::wstring_view text)
{
    return TextToEnum(kDataSetStateTexts, text, FdtDataSetState::Default);
}

std::wstring UserLevelToString(FdtUserLevel value)
{
    return EnumToText(kUserLevelTexts, value, L"observer");
}

FdtUserLevel StringToUserLevel(std::wstring_view text)
{
    return TextToEnum(kUserLevelTexts, text, FdtUserLevel::Observer);
}

std::wstring CommunicationErrorToString(FdtCommunicationError value)
{
    return EnumToText(kCommunicationErrorTexts, value);
}

FdtCommunicationError StringToCommunicationError(std::wstring_view text)
{
    return TextToEnum(kCommunicationErrorTexts, text, FdtCommunicationError::None);
}

std::wstring MessageTypeToString(FdtMessageType value)
{
    return EnumToText(kMessageTypeTexts, value, L"messageInformation");
}

std::wstring ButtonSetToString(FdtButtonSet value)
{
    return EnumToText(kButtonSetTexts, value, L"buttonsOk");
}

std::wstring ButtonToString(FdtDefaultButton value)
{
    return EnumToText(kDefaultButtonTexts, value);
}

FdtButtonResult StringToButton(std::wstring_view text)
{
    return TextToEnum(kButtonResultTexts, text, FdtButtonResult::None);
}

FdtRequestResult StringToRequestResult(std::wstring_view text)
{
    return TextToEnum(kRequestResultTexts, text, FdtRequestResult::NotSupported);
}

ELogLevel StringToLogLevel(std::wstring_view text)
{
    return TextToEnum(kLogLevelTexts, text, ELogLevel::Error);
}

std::wstring FdtVersionToString(FdtVersionId value)
{
    return EnumToText(kVersionIdTexts, value, L"Fdt 1.2");
}

std::wstring DeviceGraphicStateToString(FdtDeviceGraphicState value)
{
    return EnumToText(kDeviceGraphicStateTexts, value);
}

FdtDeviceGraphicState StringToDeviceGraphicState(std::wstring_view text)
{
    return TextToEnum(kDeviceGraphicStateTexts, text, FdtDeviceGraphicState::Device);
}

std::wstring DocumentClassificationToString(FdtDocumentClassification value)
{
    return EnumToText(kDocumentClassificationTexts, value);
}

FdtDocumentClassification StringToDocumentClassification(std::wstring_view text)
{
    return TextToEnum(kDocumentClassificationTexts, text, FdtDocumentClassification::Help);
}

std::wstring DocumentReferenceToString(FdtDocumentReference value)
{
    return EnumToText(kDocumentReferenceTexts, value);
}

FdtDocumentReference StringToDocumentReference(std::wstring_view text)
{
    return TextToEnum(kDocumentReferenceTexts, text, FdtDocumentReference::File);
}

std::wstring AddressResultToString(FdtAddressResult value)
{
    return EnumToText(kAddressResultTexts, value);
}

std::wstring AddressModeToString(FdtAddressMode value)
{
    return EnumToText(kAddressModeTexts, value);
}

FdtAddressMode StringToAddressMode(std::wstring_view text)
{
    return TextToEnum(kAddressModeTexts, text, FdtAddressMode::None);
}

std::wstring ProtocolRequirementToString(FdtProtocolRequirement value)
{
    return EnumToText(kProtocolRequirementTexts, value);
}

FdtProtocolRequirement StringToProtocolRequirement(std::wstring_view text)
{
    return TextToEnum(kProtocolRequirementTexts, text, FdtProtocolRequirement::Required);
}

std::wstring LevelOfSupportToString(FdtLevelOfSupport value)
{
    return EnumToText(kLevelOfSupportTexts, value);
}

FdtLevelOfSupport StringToLevelOfSupport(std::wstring_view text)
{
    return TextToEnum(kLevelOfSupportTexts, text, FdtLevelOfSupport::Partial);
}

std::wstring AddressDialogModeToString(FdtAddressDialogMode value)
{
    return EnumToText(kAddressDialogModeTexts, value);
}

FdtAddressDialogMode StringToAddressDialogMode(std::wstring_view text)
{
    return TextToEnum(kAddressDialogModeTexts, text, FdtAddressDialogMode::NoUserInterface);
}

std::wstring ApplicationIdToString(FdtApplicationId value)
{
    return EnumToText(kApplicationIdTexts, value);
}

FdtApplicationId StringToApplicationId(std::wstring_view text)
{
    return TextToEnum(kApplicationIdTexts, text, FdtApplicationId::None);
}

std::wstring DataTypeToString(FdtDataType value)
{
    return EnumToText(kDataTypeTexts, value);
}

FdtDataType StringToDataType(std::wstring_view text)
{
    return TextToEnum(kDataTypeTexts, text, FdtDataType::None);
}

std::wstring StatusFlagToString(FdtStatusFlag value)
{
    return EnumToText(kStatusFlagTexts, value);
}

FdtStatusFlag StringToStatusFlag(std::wstring_view text)
{
    return TextToEnum(kStatusFlagTexts, text, FdtStatusFlag::Ok);
}

std::wstring DefinitionScopeToString(FdtDefinitionScope value)
{
    return EnumToText(kDefinitionScopeTexts, value);
}

FdtDefinitionScope StringToDefinitionScope(std::wstring_view text)
{
    return TextToEnum(kDefinitionScopeTexts, text, FdtDefinitionScope::Specific);
}

std::wstring VariableClassToString(FdtVariableClass value)
{
    return EnumToText(kVariableClassTexts, value, L"others");
}

FdtVariableClass StringToVariableClass(std::wstring_view text)
{
    return TextToEnum(kVariableClassTexts, text, FdtVariableClass::Others);
}

std::wstring QualityToString(FdtQuality value)
{
    return EnumToText(kQualityTexts, value);
}

FdtQuality StringToQuality(std::wstring_view text)
{
    return TextToEnum(kQualityTexts, text, FdtQuality::Good);
}

std::wstring LimitToString(FdtLimit value)
{
    return EnumToText(kLimitTexts, value, L"none");
}

FdtLimit StringToLimit(std::wstring_view text)
{
    return TextToEnum(kLimitTexts, text, FdtLimit::None);
}

std::wstring LockErrorToString(FdtLockError value)
{
    return EnumToText(kLockErrorTexts, value, L"dtmSpecific");
}

FdtLockError StringToLockError(std::wstring_view text)
{
    return TextToEnum(kLockErrorTexts, text, FdtLockError::DtmSpecific);
}
