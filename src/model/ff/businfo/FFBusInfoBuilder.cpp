#include "model/ff/businfo/FFBusInfoBuilder.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "base/log/Logger.h"
#include "base/system/Paths.h"
#include "base/text/Conversions.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlUtilities.h"
#include "dtm/documents/XMLComparer.h"
#include "dtm/lifecycle/IUIManager.h"
#include "model/ff/FFDeviceModel.h"
#include "model/ff/businfo/Sections.h"

namespace {

constexpr std::wstring_view kTemplatePath = LR"(.\XML\FdtFFH1ManagementTemplate.xml)";
constexpr std::wstring_view kElementQuery = L"//BusInformation";
constexpr int kFinished = 100;

// An attribute that is set from outside the build.
struct Setting
{
    std::wstring Get(const CXMLNode& element) const
    {
        return CXMLUtilities::GetAttributeValue(element, query, attribute, false);
    }
    void Set(const CXMLNode& element, std::wstring_view value) const
    {
        CXMLUtilities::SetAttributeValue(element, query, attribute, value);
    }

    std::wstring_view query;
    std::wstring_view attribute;
};

constexpr Setting kNodeId{L"//ListOfH1NmaVfds/H1NmaVfd", L"fftypes:nodeId"};
constexpr Setting kThisNode{L"//ListOfH1NmaVfds/H1NmaVfd/NMIB/DlmeBasic/DlmeBasicInfo/ThisNode", L"thisNode"};
constexpr Setting kPdTag{L"//fftypes:PdTag", L"fdt:tag"};

CXMLNode Load(const std::wstring& xml)
{
    if (xml.empty())
        throw CBaseException(EError::InvalidArgument, L"There is no bus information.");
    return GetXMLLoader().LoadFromString(xml).Root();
}

} // namespace

CFFBusInfoBuilder::CFFBusInfoBuilder()
{
    const std::wstring path = MakeAbsolutePath(kTemplatePath);
    const CBaseException error =
        GuardKeep([&] { m_xml = GetXMLLoader().LoadFromFile(path).Select(kElementQuery).Xml(); });
    if (error.HasError())
        LogError(TranslateText(L"ID_ERROR_NOH1BUSMANAGEMENTFILE") + L" (" + path + L")", error.Format(L"%m %d"));
}

void CFFBusInfoBuilder::Parse(std::wstring_view text)
{
    GuardRethrow([&] {
        if (const CXMLNode element = GetXMLLoader().LoadFromString(text).Select(kElementQuery)) {
            const std::scoped_lock lock(m_mutex);
            // Trees are compared: a document that has been through the frame differs in its white space.
            if (m_xml.empty() || !CXMLComparer::Compare(Load(m_xml), element))
                SetDirty();
            m_xml = element.Xml();
        }
    });
}

std::wstring CFFBusInfoBuilder::GetXml() const
{
    const std::scoped_lock lock(m_mutex);
    return m_xml;
}

void CFFBusInfoBuilder::LoadFromXML(std::wstring_view text)
{
    const std::wstring kept = GetXml();
    CBaseException error = GuardKeep([&] {
        CBusInformation::LoadFromXML(text);
        GetThisNode();
    });
    if (error.HasError()) {
        const std::scoped_lock lock(m_mutex);
        m_xml = kept;
        error.Throw();
    }
}

bool CFFBusInfoBuilder::Equals(const CBusInformation& other) const
{
    return dynamic_cast<const CFFBusInfoBuilder*>(&other) && GetXml() == other.GetXml();
}

std::unique_ptr<CBusInformation> CFFBusInfoBuilder::Clone() const
{
    return std::unique_ptr<CBusInformation>(new CFFBusInfoBuilder(GetXml()));
}

void CFFBusInfoBuilder::Edit(const std::function<void(const CXMLNode&)>& change)
{
    const std::scoped_lock lock(m_mutex);
    const CXMLNode element = Load(m_xml);
    change(element);
    m_xml = element.Xml();
}

uint8_t CFFBusInfoBuilder::GetNodeId() const
{
    return CConversions::to_uint8(kNodeId.Get(Load(GetXml())));
}

void CFFBusInfoBuilder::SetNodeId(uint32_t address)
{
    Edit([&](const CXMLNode& element) { kNodeId.Set(element, CConversions::to_string(address)); });
}

uint8_t CFFBusInfoBuilder::GetThisNode() const
{
    return CConversions::to_uint8(kThisNode.Get(Load(GetXml())));
}

void CFFBusInfoBuilder::SetThisNode(uint32_t address)
{
    Edit([&](const CXMLNode& element) { kThisNode.Set(element, CConversions::to_string(address)); });
}

void CFFBusInfoBuilder::SetPdTag(std::wstring_view tag)
{
    Edit([&](const CXMLNode& element) { kPdTag.Set(element, tag); });
}

bool CFFBusInfoBuilder::Build(bool readFromDevice)
{
    bool complete = false;
    return GuardLog([&] {
               if (!m_model || !m_capabilities)
                   throw CBaseException(EError::NotInitialized);
               complete = readFromDevice ? BuildFromDevice() : BuildOffline();
               if (complete)
                   ReportProgress(kFinished);
           }) &&
           complete;
}

// This is quick, so it keeps the lock throughout and tells of its progress afterwards.
bool CFFBusInfoBuilder::BuildOffline()
{
    bool complete = false;
    std::vector<int> progress;
    Edit([&](const CXMLNode& element) {
        complete = Fill(element, false, [&](int percent) { progress.push_back(percent); });
    });
    for (const int percent : progress)
        ReportProgress(percent);
    return complete;
}

// Requests pass through the frame's thread, which would never serve them while it waited for our lock.
bool CFFBusInfoBuilder::BuildFromDevice()
{
    const std::wstring xml = GetXml();
    const CXMLNode built = Load(xml);
    const bool complete = Fill(built, true, [&](int percent) { ReportProgress(percent); });

    const std::scoped_lock lock(m_mutex);
    const CXMLNode before = Load(xml);
    const CXMLNode now = Load(m_xml);
    for (const Setting& setting : {kNodeId, kThisNode, kPdTag}) {
        if (const std::wstring value = setting.Get(now); value != setting.Get(before))
            setting.Set(built, value);
    }
    m_xml = built.Xml();
    return complete;
}

bool CFFBusInfoBuilder::Fill(const CXMLNode& element, bool readFromDevice, std::function<void(int)> progress)
{
    CXMLNode vfd;
    const bool ended = GuardLog([&] {
        const CXMLNode list = element.Select(L"//ListOfH1NmaVfds");
        if (!list)
            return;
        BusInfoBuild build{*m_capabilities, m_model->GetMIBCache(), readFromDevice, std::move(progress)};
        SetListCount(list, 1);
        build.reportProgress(1);
        vfd = list.Select(L"H1NmaVfd");
        if (!vfd)
            return;
        if (const CXMLNode smib = vfd.Select(L"SMIB"))
            BuildSmib(build, smib);
        build.reportProgress(30);
        if (const CXMLNode nmib = vfd.Select(L"NMIB"))
            BuildNmib(build, nmib);
    });
    return ended && vfd;
}

void CFFBusInfoBuilder::ReportProgress(int percent)
{
    if (m_reporter)
        m_reporter(L"BUILD_USER_DEFINED_BUSINFO", percent, percent < kFinished);
    if (m_uiManager)
        m_uiManager->NotifyAll(ENotification::BusInformationProgress, CConversions::to_string(percent));
}
