/*
 * Starts and ends the services of one DTM and counts the running DTMs of the process. Initialize
 * counts the DTM after its services have started. Terminate cuts the frame off, releases the
 * controls and channels, and empties the process-wide caches when the count reaches 0.
 */
#include "dtm/lifecycle/DTMBaseImpl.h"

#include "base/language/LanguageSupport.h"
#include "base/log/Logger.h"
#include "base/xml/XmlLoader.h"

namespace {

std::mutex activeDTMsMutex;
int activeDTMs = 0;

} // namespace

// m_controls is declared before m_functions, so it is already built when it is passed on, and it
// is destroyed later.
CDTMBaseImpl::CDTMBaseImpl(IDTMBaseCallback& device, CMessageDecoupler& decoupler)
    : m_status(*this, device), m_containerServices(*this, decoupler), m_dataSet(*this, device),
      m_functions(*this, m_controls, device)
{}

void CDTMBaseImpl::Initialize()
{
    m_channels.Initialize();
    m_functions.Initialize();
    m_controls.Start();
    m_onlineStateObserver.Initialize(m_status.GetStateTracker());

    const std::scoped_lock lock(activeDTMsMutex);
    ++activeDTMs;
    m_active = true;
}

void CDTMBaseImpl::Terminate()
{
    // A repeated call, or one without a completed Initialize, ends here, so the count drops once
    // per start.
    if (!std::exchange(m_active, false))
        return;
    Log(ELogLevel::LibraryTrace, m_status.GetLogSource(), {});

    m_status.GetStateTracker().RemoveAll();
    m_frame.SetContainer(nullptr);
    m_frame.SetCommunication(nullptr);
    m_controls.ReleaseControls();
    m_channels.Terminate();

    if (CContainerServices::GetBorrowedDTMCount() != 0) {
        Log(ELogLevel::Warning, m_status.GetLogSource(),
            L"Imbalance between GetDTMForSystemTag and ReleaseDTMForSystemTag detected!");
    }
    // Stays locked while the caches are emptied, so no other DTM can be counted in meanwhile. With
    // two DTMs, the first to end leaves 1 and keeps the caches.
    const std::scoped_lock lock(activeDTMsMutex);
    if (--activeDTMs == 0) {
        GetXMLLoader().ResetSchemaCache();
        GetLanguageSupport().Clear();
    }
}

void CDTMBaseImpl::SetContainer(IFdtContainer* container)
{
    m_frame.SetContainer(container);
    CBstr path;
    // A null container or a failed call keeps the path known so far.
    if (container && SUCCEEDED(container->GetXmlSchemaPath(path.Out())))
        m_schemaPath = path.Text();
    if (!m_schemaPath.empty())
        GetXMLLoader().AddSchemaDirectory(m_schemaPath, true);
}
