// What a channel of the DTM knows: its id, its protocols and its parameter document. The document's tag and
// assignment live in the data set's repository, so that they survive saving and loading. For the frame's thread.
#pragma once

#include "base/streams/Repository.h"
#include "base/xml/XmlNode.h"

#include <set>

class CChannelData
{
public:
    // Only a process-value channel can be assigned to something in the frame, and so be protected.
    explicit CChannelData(bool processValue);

    // Throws InvalidXml, or InvalidTagCharacter for a tag that would break the channel's path.
    static CXMLNode LoadParameters(std::wstring_view text, bool validate);
    static std::wstring IdOf(const CXMLNode& parameters);

    const std::wstring& GetId() const { return m_id; }
    // The first id holds for good.
    void SetId(CRepository& repository, const std::wstring& id);

    // The getters throw when nothing is stored.
    std::wstring GetTag(const CRepository& repository) const;
    void SetTag(CRepository& repository, std::wstring_view tag) const;
    bool IsProtected(const CRepository& repository) const;

    // True for a channel of a loaded data set until it has its document, which then leaves the saved values alone.
    bool IsBeingRestored() const { return !m_restored.empty(); }
    // Both change nothing when they throw. The second takes the values but not the document.
    void SetParameters(CRepository& repository, const CXMLNode& parameters);
    void StoreProperties(CRepository& repository, const CXMLNode& parameters) const;
    // The channel's own document, and the basic one that fits every protocol.
    std::wstring GetParameters(const CRepository& repository) const;
    std::wstring GetBasicParameters(const CRepository& repository) const;

    void AddProtocol(std::wstring id, std::wstring name);
    bool HasProtocols() const { return !m_protocols.empty(); }
    // Throws for a channel without any: its creator forgot them.
    bool SupportsProtocol(std::wstring_view id) const;
    std::wstring GetProtocols() const;

private:
    struct Protocol
    {
        std::wstring id;
        std::wstring name;
    };

    std::wstring Key(std::wstring_view property) const;
    void Store(CRepository& repository, const CXMLNode& parameters, const std::set<std::wstring_view>& kept) const;
    std::wstring Fill(const CRepository& repository, const CXMLNode& parameters) const;

    const bool m_processValue;
    std::wstring m_id;
    CXMLNode m_parameters;
    std::vector<Protocol> m_protocols;
    // The properties that the repository held before this channel had its id.
    std::set<std::wstring_view> m_restored;
};
