// The hooks through which the framework reaches the T563Z.
#include "core/DTMCoreImpl.h"

#include "base/language/LanguageSupport.h"
#include "base/log/Logger.h"
#include "base/system/Paths.h"
#include "base/text/Conversions.h"
#include "core/Functions.h"
#include "core/PrivatePrint.h"
#include "device/views/KWZUIService.h"
#include "model/ff/FFExportService.h"
#include "model/services/DocumentationService.h"
#include "model/services/OnlineConsistencyService.h"
#include "model/services/PersistenceService.h"
#include "model/views/IUIService.h"

#include <KWZT563ZDTM.h>

using namespace std::chrono_literals;

namespace {

// How CFFH1AccessSynchron::RegisterVfd is to open the two VFDs.
constexpr uint32_t kOpenAsManagement = 1;
constexpr uint32_t kOpenByTag = 3;

constexpr uint32_t kValuesNeverExpire = UINT32_MAX;

// Bounded, because the frame may be releasing the DTM from inside a call that the worker is making.
constexpr auto kWorkerEndWait = 10s;

} // namespace

bool CDTMCoreImpl::InitializeWithDecoupler()
{
    GuardLog([&] {
        m_settings = Settings::Read(MakeAbsolutePath(L".\\XML\\DTMSettings.xml"));
        m_product.Load();
    });
    return CDTMBase::InitializeWithDecoupler();
}

void CDTMCoreImpl::Callback_ConfigureLogging()
{
    GuardLog([&] { GetLogger().Configure(m_settings.MakeLoggerConfiguration()); });
}

CLSID CDTMCoreImpl::Callback_GetClassID() const
{
    return CLSID_DTMCore;
}

void CDTMCoreImpl::Callback_SetLanguage(std::wstring_view languageId)
{
    CLanguageSupport& texts = GetLanguageSupport();
    const bool changed = texts.GetLcid() != languageId;
    if (changed) {
        const std::wstring file = MakeAbsolutePath(L".\\NLS\\Language.xml");
        try {
            texts.SetLanguageFromFile(file, languageId, true);
        } catch (const CBaseException& error) {
            if (error.GetErrorCode() != EError::LanguageNotSupported)
                throw;
            texts.SetLanguageFromFile(file, kDefaultLanguage, true);
            LogException(error, Callback_GetTag());
        }
    }
    Dtm().GetFunctionManager().LoadTemplate(BuildFunctionsDocument());
    Dtm().GetNotification().SignalFunctionChanged();
    if (changed)
        Dtm().GetUIManager().NotifyAll(ENotification::DtmInfo, L"<DTMInfo languageChanged='1'/>");
}

bool CDTMCoreImpl::Callback_AcceptDeviceType(const CDeviceType& deviceType)
{
    return m_product.SupportsDeviceType(deviceType.GetVerInfo_Name());
}

std::wstring CDTMCoreImpl::Callback_GetDeviceIdentificationInformation(const CDeviceType& deviceType,
                                                                       std::wstring_view protocolId)
{
    return m_product.GetBranding().GetDeviceIdentInformation(deviceType.GetVerInfo_Name(), protocolId).Xml();
}

void CDTMCoreImpl::Callback_Initialize(const CDeviceType& deviceType)
{
    // A model is built once. This is reached again when a frame starts afresh after a data set failed to load.
    if (m_model.GetCommunication())
        throw CBaseException(EError::InternalError, L"The DTM has been initialized before.");
    m_deviceTypeName = deviceType.GetVerInfo_Name();
    ReadCapabilities();
    InitializeDeviceModel();

    CFunctionManagerImpl& functions = Dtm().GetFunctionManager();
    functions.LoadTemplate(BuildFunctionsDocument());
    for (const auto& [id, progId] : {kDiagnosisControl, kCompareControl, kExportControl, kAboutControl})
        functions.RegisterFunction(std::make_unique<CFunctionActiveX>(id, progId, Dtm().GetUIManager()));

    m_bus.tag.SetValue(m_deviceTypeName);
    CPersistenceManager& dataSet = Dtm().GetPersistenceManager();
    dataSet.RegisterPersistentObject(m_bus.tag);
    dataSet.RegisterPersistentObject(m_bus.busInformation);
    dataSet.RegisterPersistentObject(m_model.GetPersistenceService()->GetPersistence());

    CStateTracker& tracker = Dtm().GetStatus().GetStateTracker();
    tracker.RegisterTransition(EDtmState::Running, EDtmState::Configured, *this);
    tracker.RegisterTransition(EDtmState::Configured, EDtmState::CommunicationSet, *this);
    tracker.RegisterTransition(EDtmState::CommunicationSet, EDtmState::Configured, *this);
    m_hasDevice = true;
}

void CDTMCoreImpl::ReadCapabilities()
{
    const bool parsed = m_capabilities.Parse(m_product.GetBranding().GetCFFFilePath(m_deviceTypeName));
    const std::wstring application = m_capabilities.GetVfdTag(CCffExtractor::kApplicationVfd);
    const std::wstring management = m_capabilities.GetVfdTag(CCffExtractor::kManagementVfd);
    if (!parsed || application.empty() || management.empty())
        throw CBaseException(L"Common Format File (CFF) cannot be parsed. The DTM cannot be started.");
    m_link.access.RegisterVfd(application, kOpenByTag);
    m_link.access.RegisterVfd(management, kOpenAsManagement);
}

void CDTMCoreImpl::InitializeDeviceModel()
{
    m_bus.busInformation.SetDeviceModel(m_model);
    m_bus.busInformation.SetUIManager(Dtm().GetUIManager());
    m_bus.busInformation.SetCffExtractor(m_capabilities);

    m_model.Initialize({.dtm = Dtm(),
                        .h1Access = m_link.access,
                        .offlineProgId = std::wstring(kOfflineControlProgId),
                        .onlineProgId = std::wstring(kDiagnosisControl.progId),
                        .capabilities = &m_capabilities},
                       ContainsStrale(m_deviceTypeName));
    m_model.GetUIService()->SetBrandingManager(&m_product.GetBranding());
    m_model.InitializeResourceBlock();
    m_model.GetUIService()->SetValueValidityPeriod(kValuesNeverExpire);
    m_model.GetKWZUIService().SetValueValidityPeriod(kValuesNeverExpire);
}

void CDTMCoreImpl::RequireDevice() const
{
    if (!m_hasDevice)
        throw CBaseException(EError::NotInitialized);
}

void CDTMCoreImpl::OnStateChanged(EDtmState previous, EDtmState, std::wstring_view)
{
    if (previous == EDtmState::Running) {
        m_model.GetFFExportService()->ExportChannels();
        return;
    }
    if (previous == EDtmState::CommunicationSet)
        m_bus.busInformation.SetPdTag(L"Unknown PD Tag");
    Dtm().GetNotification().SignalFunctionChanged();
}

bool CDTMCoreImpl::Callback_SetCommunication()
{
    m_identity.Forget();
    m_commands.ResetCommunicationListener();
    return m_connection.Open(m_settings, [this] { return m_bus.busInformation.GetThisNode(); });
}

EOutcome CDTMCoreImpl::Callback_PrepareToReleaseCommunication()
{
    return m_connection.StartShutdown() ? EOutcome::Pending : EOutcome::Failed;
}

// A frame may take an unconnected channel back unprepared. A connect that the worker is just starting must end here,
// or the provider would keep a connection that the DTM's state does not show, and refuse every later one.
bool CDTMCoreImpl::Callback_ReleaseCommunication()
{
    m_link.provider.Terminate();
    return true;
}

bool CDTMCoreImpl::Callback_PrepareToRelease()
{
    m_worker.Close();
    m_methods.AwaitWorkerEnd(kWorkerEndWait);
    return true;
}

void CDTMCoreImpl::Callback_UpdateFunctions(const CXMLNode& functions, FdtOperationPhase)
{
    SetFunctionEnabled(functions, Function::kStandardPrint, !m_print.IsRunning());
}

EOutcome CDTMCoreImpl::Callback_InvokeFunction(int32_t functionId, std::wstring_view)
{
    bool done = false;
    if (functionId == Function::kStandardPrint) {
        done = m_print.StartPrintRequest();
    } else if (functionId == Function::kPrivatePrint) {
        done = PrintPrivately(Dtm(), m_settings.exportStyleSheet,
                              [&] { return m_model.GetKWZUIService().BuildExportDocument(L"PrivatePrint"); });
    }
    return done ? EOutcome::Done : EOutcome::Failed;
}

_variant_t CDTMCoreImpl::Callback_GetItem(std::wstring_view key)
{
    using CConversions::to_string;
    if (const std::optional<std::wstring> text = m_product.FindItem(key, m_deviceTypeName))
        return ToVariant(*text);
    if (key == L"BusInfo")
        return ToVariant(m_bus.busInformation.GetXml());
    if (key == L"IsIdentityCheckNeeded")
        return ToVariant(to_string(m_identity.IsCheckNeeded()));
    if (key == L"IsConsistencyUploadNeeded" && m_hasDevice)
        return ToVariant(to_string(!m_model.GetOnlineConsistencyService()->IsConsistent()));

    _variant_t value;
    if (key == L"CyclicTimeInterval") {
        value.vt = VT_UI4;
        value.ulVal = static_cast<ULONG>(m_settings.cyclicReadInterval.count());
    }
    return value;
}

bool CDTMCoreImpl::Callback_SetItem(std::wstring_view key, const _variant_t& value)
{
    const auto number = [&] {
        _variant_t text = value;
        text.ChangeType(VT_BSTR);
        return CConversions::to_uint32(ToText(text.bstrVal));
    };
    if (key == L"MaxNumberOfWorkerQueueItems") {
        m_commands.SetMaximumQueued(number());
    } else if (key == L"PrintRequest") {
        RequireDevice();
        m_model.GetDocumentationService()->RequestPrint(static_cast<int32_t>(number()));
    } else {
        throw CBaseException(EError::ItemNotFound);
    }
    return true;
}
