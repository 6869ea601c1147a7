#include "dtm/frame/ContainerServices.h"

#include "base/errors/Guard.h"
#include "base/log/Logger.h"
#include "base/text/Format.h"
#include "base/text/StringUtilities.h"
#include "base/xml/XmlLoader.h"
#include "dtm/documents/DeviceType.h"

#include <algorithm>
#include <atomic>

namespace {

std::atomic<int> borrowedDTMs = 0;

std::vector<std::wstring> ReadSystemTags(const CXMLNode& topology)
{
    std::vector<std::wstring> tags;
    for (const CXMLNode& tag : topology.SelectAll(L"//DtmSystemTag/@systemTag"))
        tags.push_back(tag.Text());
    return tags;
}

CBaseException TopologyError(std::wstring_view method, HRESULT result,
                             std::source_location where = std::source_location::current())
{
    return CBaseException(EError::FrameCallFailed, Format(L"IFdtTopology::%s hr=%d", method, result), where);
}

} // namespace

int CContainerServices::GetBorrowedDTMCount()
{
    return borrowedDTMs;
}

void CContainerServices::Warn(std::wstring_view message, std::wstring_view details, std::source_location where) const
{
    Log(ELogLevel::Warning, LogSource(), message, details, where);
}

// A question about one DTM that the frame answers with yes or no.
template <class I>
bool CContainerServices::Ask(EOutgoingCondition condition, HRESULT (STDMETHODCALLTYPE I::*method)(BSTR, VARIANT_BOOL*),
                             std::wstring_view systemTag) const
{
    bool agreed = false;
    GuardLog(LogSource(), [&] {
        const ComPtr<I> frame = Frame<I>(condition);
        VARIANT_BOOL answer = VARIANT_FALSE;
        agreed = frame && SUCCEEDED(((*frame).*method)(ToBstr(systemTag), &answer)) && answer == VARIANT_TRUE;
    });
    return agreed;
}

bool CContainerServices::OpenActiveXRequest(std::wstring_view functionCall)
{
    bool opened = false;
    GuardLog(LogSource(), [&] {
        const auto frame = Frame<IFdtActiveX>(EOutgoingCondition::ActiveX);
        VARIANT_BOOL answer = VARIANT_FALSE;
        opened = frame &&
                 SUCCEEDED(frame->OpenActiveXControlRequest(ToBstr(SystemTag()), ToBstr(functionCall), &answer)) &&
                 answer == VARIANT_TRUE;
    });
    return opened;
}

bool CContainerServices::CloseActiveXRequest(std::wstring_view invokeId, bool asynchronous)
{
    bool done = false;
    GuardLog(LogSource(), [&] {
        const auto frame = Frame<IFdtActiveX>(EOutgoingCondition::ActiveX);
        if (asynchronous) {
            done = m_decoupler.Post([this, id = std::wstring(invokeId)] { CloseActiveXRequest(id, false); });
        } else if (frame) {
            VARIANT_BOOL answer = VARIANT_FALSE;
            const HRESULT result = frame->CloseActiveXControlRequest(ToBstr(invokeId), &answer);
            done = SUCCEEDED(result) && answer == VARIANT_TRUE;
            if (!done)
                Warn(L"IFdtActiveX::CloseActiveXControlRequest failed!", std::to_wstring(result));
        }
    });
    return done;
}

bool CContainerServices::LockDataSet()
{
    const bool locked = Ask(EOutgoingCondition::LockDataSet, &IFdtContainer::LockDataSet, SystemTag());
    if (locked)
        Log(ELogLevel::LibraryTrace, LogSource(), L"DataSet was successfully locked", SystemTag());
    else
        Warn(L"Cannot lock DTM dataset");
    return locked;
}

bool CContainerServices::UnlockDataSet()
{
    const bool unlocked = Ask(EOutgoingCondition::UnlockDataSet, &IFdtContainer::UnlockDataSet, SystemTag());
    if (unlocked)
        Log(ELogLevel::LibraryTrace, LogSource(), L"DataSet was successfully unlocked", SystemTag());
    else
        Warn(L"UnlockDataSet failed!");
    return unlocked;
}

std::wstring CContainerServices::UserDialog(std::wstring_view message)
{
    std::wstring text;
    GuardLog(LogSource(), [&] {
        const auto frame = Frame<IFdtDialog>(EOutgoingCondition::Dialog);
        CBstr answer;
        if (frame && SUCCEEDED(frame->UserDialog(ToBstr(SystemTag()), ToBstr(message), answer.Out())))
            text = answer.Text();
        else
            Warn(L"UserDialog failed!");
    });
    return text;
}

ComPtr<IDtm> CContainerServices::GetDTMForSystemTag(std::wstring_view systemTag)
{
    Log(ELogLevel::LibraryTrace, LogSource(), {});
    ComPtr<IDtm> dtm;
    (void)GuardKeep([&] {
        const auto topology = Frame<IFdtTopology>(EOutgoingCondition::Topology);
        if (!topology)
            return;
        if (SUCCEEDED(topology->GetDtmForSystemTag(ToBstr(systemTag), &dtm)) && dtm)
            ++borrowedDTMs;
        else
            Warn(L"SystemTag not found!");
    });
    return dtm;
}

bool CContainerServices::ReleaseDTMForSystemTag(std::wstring_view systemTag)
{
    Log(ELogLevel::LibraryTrace, LogSource(), {});
    const bool released = Ask(EOutgoingCondition::Topology, &IFdtTopology::ReleaseDtmForSystemTag, systemTag);
    if (released)
        --borrowedDTMs;
    else
        Warn(L"ReleaseDTMForSystemTag failed!");
    return released;
}

bool CContainerServices::IsProtocolRequired(std::wstring_view childSystemTag, std::wstring_view protocolId)
{
    ComPtr<IDtm> child = GetDTMForSystemTag(childSystemTag);
    if (!child)
        return false;

    bool required = false;
    GuardLog(LogSource(), [&] {
        const ComPtr<IDtmParameter> parameters = child;
        CBstr document;
        if (!parameters || FAILED(parameters->GetParameters(ToBstr(L"FDT"), document.Out())))
            return;
        CDeviceType type(document.Text(), &m_dtm.GetStatus());
        const CXMLNode protocols = GetXMLLoader().LoadFromString(type.ExtractRequiredProtocols(), true);
        Log(ELogLevel::LibraryTrace, LogSource(), L"Required protocols of the child DTM", protocols.Xml());
        required =
            std::ranges::any_of(protocols.SelectAll(L"//fdt:BusCategory/@busCategory"), [&](const auto& category) {
                return CStringUtilities::IsEqual(category.Text(), protocolId, true);
            });
    });
    child = nullptr;
    ReleaseDTMForSystemTag(childSystemTag);
    return required;
}

std::vector<std::wstring> CContainerServices::GetLinkedDTMs(std::wstring_view systemTag, std::wstring_view channelPath)
{
    std::vector<std::wstring> tags;
    GuardLog(LogSource(), [&] {
        const auto topology = Frame<IFdtTopology>(EOutgoingCondition::Topology);
        if (!topology)
            return Warn(L"Container application does not suppoert IFdtTopology");
        CBstr nodes;
        const HRESULT result = topology->GetChildNodes(ToBstr(systemTag), ToBstr(channelPath), nodes.Out());
        if (FAILED(result))
            return Warn(L"IFdtContainer::GetChildNodes failed!", std::to_wstring(result));
        tags = ReadSystemTags(GetXMLLoader().LoadFromString(nodes.Text(), true, GetFdtCommonNamespaceManager()));
    });
    return tags;
}

ComPtr<IFdtTopology> CContainerServices::RequireTopology() const
{
    ComPtr<IFdtTopology> topology = Frame<IFdtTopology>(EOutgoingCondition::Topology);
    if (!topology)
        throw CBaseException(EError::InterfaceNotSupported, L"IFdtTopology");
    return topology;
}

CBstr CContainerServices::GetChannelPath(std::wstring_view channelName) const
{
    _variant_t key = ToVariant(channelName);
    ComPtr<IFdtChannel> channel;
    if (FAILED(m_dtm.GetChannelAdministration().GetChannels()->Item(&key, &channel)) || !channel)
        throw CBaseException(EError::ChannelNotFound);
    CBstr path;
    CheckResult(channel->GetChannelPath(path.Out()));
    return path;
}

std::vector<std::wstring> CContainerServices::GetChildren(std::wstring_view channelName)
{
    return GuardRethrow([&] {
        const auto topology = RequireTopology();
        CBstr nodes;
        const HRESULT result = topology->GetChildNodes(ToBstr(SystemTag()), GetChannelPath(channelName), nodes.Out());
        if (FAILED(result))
            throw TopologyError(L"GetChildren", result);
        return ReadSystemTags(GetXMLLoader().LoadFromString(nodes.Text()));
    });
}

void CContainerServices::DeleteChild(std::wstring_view channelName, std::wstring_view childSystemTag)
{
    GuardRethrow([&] {
        const auto topology = RequireTopology();
        VARIANT_BOOL deleted = VARIANT_FALSE;
        const HRESULT result = topology->DeleteChild(ToBstr(childSystemTag), GetChannelPath(channelName), &deleted);
        if (FAILED(result) || deleted == VARIANT_FALSE)
            throw TopologyError(L"DeleteChild", result);
    });
}

std::wstring CContainerServices::CreateChild(std::wstring_view channelName, std::wstring_view deviceType)
{
    return GuardRethrow([&] {
        const auto topology = RequireTopology();
        CBstr systemTag;
        const HRESULT result = topology->CreateChild(ToBstr(deviceType), GetChannelPath(channelName), systemTag.Out());
        if (FAILED(result) || systemTag.Text().empty())
            throw TopologyError(L"CreateChild", result);
        return systemTag.Text();
    });
}
