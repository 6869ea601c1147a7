/*
 * Maps error codes to fixed English texts and hands them out by value. CBaseException::GetMessage
 * asks the shared table for a text whenever the code is not NotSpecified, and uses it if the
 * language support finds none. The shared table is built once and is const afterwards, so lookups
 * need no lock. A separate instance can be extended with AddText, but then its owner has to keep
 * writers and readers apart.
 */
#include "base/errors/DefaultErrorTexts.h"

// The order of the entries does not matter, since the map sorts them by code. Each code may appear
// once: for a duplicate the map would silently keep the first text and drop the second. The texts
// carry no placeholders; what is special to one occurrence belongs in the details of the
// CBaseException. An error code added without an entry here shows up as "_not_found_" unless the
// current language has a text for it.
CDefaultErrorTexts::CDefaultErrorTexts()
    : m_texts{
          {EError::NotSpecified, L"Not specified"},
          {EError::InvalidIndex, L"Invalid index"},
          {EError::InvalidConversion, L"Invalid conversion"},
          {EError::OutOfMemory, L"Out of memory"},
          {EError::UnknownError, L"Unknown error"},
          {EError::InternalError, L"Internal implementation error"},
          {EError::InvalidStateTransition, L"Invalid state transition"},
          {EError::MissingResource, L"Missing Resource"},
          {EError::LanguageNotSupported, L"Language is not supported"},
          {EError::MissingRegistryEntry, L"Missing Registry Entry"},
          {EError::StreamError, L"Stream error"},
          {EError::InvalidKey, L"Invalid Key"},
          {EError::ItemNotFound, L"Item was not found in the collection"},
          {EError::RejectedByStateMachine, L"Operation rejected by the state machine"},
          {EError::InvalidXml, L"Invalid XML format"},
          {EError::SchemaPathNotAvailable, L"FDT schema path is not available"},
          {EError::NotInitialized, L"Class is not initialized"},
          {EError::DataSetLocked, L"DataSet is locked"},
          {EError::FunctionNotFound, L"Function not found"},
          {EError::NotSupported, L"Not supported"},
          {EError::FunctionHasNoActiveX, L"Function does not support an ActiveX control"},
          {EError::FunctionHasNoDocumentation, L"Function does not support documentation"},
          {EError::CreateComObjectFailed, L"Failed to create a COM object"},
          {EError::InvalidProgId, L"The ActiveX ProgId is not valid"},
          {EError::NoProtocols, L"No protocols available"},
          {EError::OpenViews, L"DTM has open view(s)"},
          {EError::Busy, L"DTM is busy"},
          {EError::DtmNotInTopology, L"DTM is not found in the topology"},
          {EError::InterfaceNotSupported, L"Requested interface is not supported"},
          {EError::ParameterDocumentNotAccepted, L"The parameter document was not accepted"},
          {EError::InvalidCommunicationPointer, L"Invalid Communication Pointer"},
          {EError::CannotCreateObject, L"Cannot create object"},
          {EError::CreateThreadFailed, L"Failed to create thread"},
          {EError::MissingAttribute, L"Missing attribute in XML"},
          {EError::InvalidCommunicationReference, L"Invalid communication reference"},
          {EError::InvokeIdModified, L"InvokeId was modified"},
          {EError::GlobalInterfaceTable, L"Interface cannot be registered to the global interface table"},
          {EError::ComException, L"Catched COM wrapper exception"},
          {EError::StandardException, L"Catched standard C++ exception"},
          {EError::InvalidArgument, L"Invalid function argument"},
          {EError::ElementNotFound, L"Expected XML element not found"},
          {EError::TypeMismatch, L"Type mismatch"},
          {EError::UnknownType, L"Unknown type"},
          {EError::InvalidCommunicationData, L"Invalid communication data"},
          {EError::InformationNotAvailable, L"Requested information is not available"},
          {EError::ProtocolNotSupported, L"Protocol is not supported"},
          {EError::InvalidXPath, L"Invalid XPath"},
          {EError::InvalidTagCharacter, L"Tag contains an invalid character"},
          {EError::UnknownParameter, L"Unknown Parameter"},
          {EError::CannotLockDataSet, L"DataSet cannot be locked"},
          {EError::CannotUnlockDataSet, L"DataSet cannot be unlocked"},
          {EError::CommunicationError, L"FDT communication error"},
          {EError::Dpv1Error, L"DPV1 error code"},
          {EError::Timeout, L"Timeout"},
          {EError::ConnectionAborted, L"Connection aborted"},
          {EError::RequestDenied, L"Request denied"},
          {EError::NoResponse, L"No response available"},
          {EError::ChannelParametersNotAccepted, L"Channel parameters not accepted"},
          {EError::NoJobForRequest, L"No job found for request"},
          {EError::UnsupportedFdtVersion, L"Unsupported FDT version"},
          {EError::MissingFile, L"Missing File"},
          {EError::SchemaVersionError, L"Schema version error"},
          {EError::ProtocolSchemaNotFound, L"Protocol specific schema not found"},
          {EError::DeviceTypeNotSupported, L"Device type not supported"},
          {EError::ChannelScanFailed, L"Channel scan operation failed"},
          {EError::ChannelProtected, L"Channel is protected and cannot be modified"},
          {EError::NoConnection, L"No connection is established"},
          {EError::UnexpectedResponse, L"Unexpected response received"},
          {EError::InsufficientMarshaling, L"Insufficient COM marshaling"},
          {EError::UnexpectedFileContent, L"The file content is unexpected"},
          {EError::ChannelNotFound, L"The requested channel object was not found"},
          {EError::FrameCallFailed, L"Call to Frame Application returned an error or was not accepted"},
          {EError::UnknownExportedVariable, L"Unknown exported variable detected in parameters document"},
          {EError::PermissionDenied, L"Permission not granted due to user level"},
      }
{}

// Not callable on the table from GetDefaultErrorTexts, which is const. It changes this instance
// and no other.
void CDefaultErrorTexts::AddText(EError code, std::wstring text)
{
    // Adds the code or replaces its text, so here the last text wins, unlike duplicates in the
    // constructor's list.
    m_texts[code] = std::move(text);
}

// Returns a copy, which stays valid when AddText later replaces the entry.
std::wstring CDefaultErrorTexts::GetText(EError code) const
{
    // Uses find because operator[] would insert an empty text for an unknown code, and so could
    // not be used in a const method or by several readers at once.
    const auto found = m_texts.find(code);
    // A missing text must not throw, because this runs while another error is being reported.
    // EError::Timeout gives "Timeout".
    return found != m_texts.end() ? found->second : L"_not_found_";
}

const CDefaultErrorTexts& GetDefaultErrorTexts()
{
    // Built by the first call. The language guarantees that threads arriving together wait for one
    // construction, and that a construction that throws is tried again by the next call.
    static const CDefaultErrorTexts texts;
    return texts;
}
