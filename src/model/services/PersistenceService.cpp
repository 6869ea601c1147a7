/*
 * Converts both memories to hexadecimal text in one XML document and back, along with the data of
 * registered objects. Saving takes two calls: WriteToXML keeps a copy of the offline values it
 * wrote, and a later ClearDirty compares that copy with the memory to see whether the saved state
 * is still current. Loading checks the version, decodes both memories before changing either, and
 * then passes the stored texts to the registered objects.
 */
#include "model/services/PersistenceService.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "base/text/Conversions.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlUtilities.h"
#include "dtm/frame/IDTMNotification.h"
#include "model/parameters/CommonServices.h"
#include "model/parameters/Parameters.h"

#include <algorithm>

namespace {

// Written into each document and required exactly on loading, so changing it makes documents with
// the former number unreadable.
constexpr uint32_t kDataVersion = 1;
constexpr wchar_t kTemplate[] =
    L"<?xml version='1.0'?><DeviceModel><OnlineData/><OfflineData/><AdditionalData/></DeviceModel>";

std::vector<uint8_t> ReadBytes(const CXMLNode& document, std::wstring_view query)
{
    // Missing text is an error here and not an empty memory, so it stops the load before a buffer
    // is touched.
    const auto text = document.SelectText(query);
    if (!text)
        throw CBaseException(EError::InvalidXPath, query);
    // The conversion would take a blank or a sign as the first digit of a pair.
    if (text->find_first_not_of(L"0123456789ABCDEFabcdef") != std::wstring::npos)
        throw CBaseException(EError::InvalidConversion, query);
    return CConversions::to_byte_array(*text);
}

// Every value has its fixed place in the buffer, so its length must stay: a shorter text leaves the defaults of the
// last values, and what a longer one has in excess is dropped.
void CopyOver(CBinaryBuffer& buffer, std::span<const uint8_t> bytes)
{
    // With a buffer of 8 bytes, 6 bytes of text leave the last two as they are, and of 10 bytes
    // the last two are ignored.
    buffer.PutBytes(bytes.first(std::min(bytes.size(), buffer.GetLength())), 0);
}

} // namespace

void CPersistenceService::AddAdditionalData(IPersistence* object, std::wstring_view name)
{
    m_additionalData.emplace(name, object);
}

IPersistence* CPersistenceService::GetAdditionalData(std::wstring_view name) const
{
    const auto found = m_additionalData.find(name);
    return found != m_additionalData.end() ? found->second : nullptr;
}

std::wstring CPersistenceService::WriteToXML()
{
    try {
        return BuildDocument();
    } catch (...) {
        Report(L"Error during saving Device Model data.", L"PERSISTENCE_SERVICE_ERROR_SAVING_DATA");
        throw CBaseException::FromCurrentException();
    }
}

std::wstring CPersistenceService::BuildDocument()
{
    const CXMLNode document = GetXMLLoader().LoadFromString(kTemplate);
    const CXMLNode root = document.Root();
    root.SetAttribute(L"version", std::to_wstring(kDataVersion));
    {
        // One lock for both memories, so the worker cannot apply anything between the two.
        const std::scoped_lock lock(m_parameters.GetLock());
        root.Select(L"OnlineData")
            .SetText(m_parameters.GetMemory(EMemoryId::Online).GetBuffer(EBuffer::Primary).ToHexString());
        // The text is made from the copy, so what ClearDirty compares later is exactly what was
        // written.
        m_written.emplace(m_parameters.GetMemory(EMemoryId::Offline).GetBuffer(EBuffer::Primary));
        root.Select(L"OfflineData").SetText(m_written->ToHexString());
    }
    for (const auto& [name, object] : m_additionalData) {
        // The name serves twice: an object registered as Trend is stored in an element Trend, in
        // its attribute Trend.
        if (object)
            root.Select(L"AdditionalData").AppendElement(name).SetAttribute(name, object->WriteToXML());
    }
    return document.Xml();
}

void CPersistenceService::LoadFromXML(std::wstring_view text)
{
    const bool loaded = GuardLog([&] {
        const CXMLNode document = GetXMLLoader().LoadFromString(text);
        const std::wstring version = CXMLUtilities::GetAttributeValue(document, L"/DeviceModel", L"version", false);
        // A wrong version returns normally after its own message, so the guard counts it as loaded
        // and the general message below is not sent as well.
        if (CConversions::to_uint32(version) != kDataVersion) {
            return Report(L"Error during loading Device Model data: data version mismatch or invalid data!",
                          L"PERSISTENCE_SERVICE_ERROR_DATA_VERSION_MISMATCH");
        }
        LoadMemories(document);
        ReadAdditionalData(document);
        ClearDirty();
    });
    if (!loaded)
        Report(L"Error during loading Device Model data.", L"PERSISTENCE_SERVICE_ERROR_LOADING_DATA");
}

void CPersistenceService::LoadMemories(const CXMLNode& document)
{
    // Both are decoded first: a damaged data set changes nothing.
    const std::vector<uint8_t> onlineBytes = ReadBytes(document, L"//OnlineData");
    const std::vector<uint8_t> offlineBytes = ReadBytes(document, L"//OfflineData");
    IVirtualMemory& online = m_parameters.GetMemory(EMemoryId::Online);
    IVirtualMemory& offline = m_parameters.GetMemory(EMemoryId::Offline);

    // ClearDirty takes this lock again before it is released here, so it has to be one that its
    // owner may take twice.
    const std::scoped_lock lock(m_parameters.GetLock());
    CopyOver(online.GetBuffer(EBuffer::Primary), onlineBytes);
    online.RunAllAttachedActions();
    // Edits that lie behind the end of a short text must not be applied with it.
    offline.GetBufferAdministration().DiscardEdit();
    // The offline values go in as an edit and are committed after the attached actions, whereas
    // the online values are put straight into the primary buffer.
    CopyOver(offline.GetBuffer(EBuffer::Edit), offlineBytes);
    offline.RunAllAttachedActions();
    offline.GetBufferAdministration().CommitEdit();
    // Without a copy to compare with, ClearDirty clears the mark unconditionally, as it must after
    // a load.
    m_written.reset();
    ClearDirty();
}

void CPersistenceService::ReadAdditionalData(const CXMLNode& document)
{
    const std::vector<CXMLNode> stored = document.SelectAll(L"//AdditionalData/*");
    for (const auto& [name, object] : m_additionalData) {
        // Looked up by name, so the order in the document does not matter; an object without an
        // element is not called and keeps its state.
        const auto element = std::ranges::find(stored, name, &CXMLNode::Name);
        if (object && element != stored.end())
            object->LoadFromXML(element->Attribute(name));
    }
}

bool CPersistenceService::IsDirty() const
{
    // Only applied offline changes count; the online memory and the additional objects do not make
    // the data set dirty.
    return m_parameters.HasCommittedChangesOf(EMemoryId::Offline);
}

void CPersistenceService::ClearDirty()
{
    IVirtualMemory& offline = m_parameters.GetMemory(EMemoryId::Offline);
    const std::scoped_lock lock(m_parameters.GetLock());
    // If the worker applied a new value after the document was written, the buffers differ and the
    // changes stay marked for the next save.
    if (!m_written || *m_written == offline.GetBuffer(EBuffer::Primary))
        offline.GetBufferAdministration().ClearCommittedChanges();
    m_written.reset();
}

void CPersistenceService::Report(std::wstring_view logText, std::wstring_view messageKey)
{
    m_services.GetLogger().LogError(logText);
    m_frame.SignalError(TranslateText(messageKey));
}
