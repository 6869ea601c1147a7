#include "model/ff/cff/CffExtractor.h"

#include "base/system/File.h"
#include "base/text/StringUtilities.h"
#include "model/ff/cff/CffLineReader.h"
#include "model/ff/cff/CffSections.h"
#include "model/ff/cff/CffValues.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

using CStringUtilities::Contains;

namespace {
// Takes the body lines of one section; empty for a section that is skipped.
using Section = std::function<void(std::wstring_view line)>;

Section Into(auto& record)
{
    return [&record](std::wstring_view line) { CffSections::ParseLine(record, line); };
}

// In these sections a bad value costs its line, not the file.
Section Tolerant(Section section)
{
    if (!section)
        return {};
    return [section](std::wstring_view line) {
        try {
            section(line);
        } catch (const std::exception&) {
        }
    };
}

bool IsHeader(std::wstring_view line)
{
    return line.starts_with(L'[') && Contains(line, L"]");
}

bool ContainsAny(std::wstring_view header, std::initializer_list<std::wstring_view> words)
{
    return std::ranges::any_of(words, [&](std::wstring_view word) { return Contains(header, word); });
}

// Sections that are not read although their headers hold the words of one that is.
bool IsIgnored(std::wstring_view header)
{
    if (Contains(header, L"Trend Object Usage") || (header.starts_with(L"[VFD") && Contains(header, L"Capability]")) ||
        (Contains(header, L"Capability Level") && Contains(header, L"Block")))
        return true;
    return !Contains(header, L"Channels]") &&
           ContainsAny(header, {L"Function Block", L"Transducer Block", L"Example Values"});
}

uint8_t NumberBetween(std::wstring_view header, std::wstring_view before, std::wstring_view after)
{
    if (const size_t start = header.find(before); start != header.npos)
        header.remove_prefix(start + before.size());
    uint8_t number = 0;
    CffValues::Number{}(number, CStringUtilities::Trim(header.substr(0, header.find(after))));
    return number;
}

// The record of one kind that is being filled. Of two records with the same key the first stays.
template <class Key, class Record>
class Pending
{
public:
    Pending(std::map<Key, Record>& records, Key Record::*key) : m_records(records), m_key(key) {}

    Section Begin()
    {
        Commit();
        return Into(m_record.emplace());
    }

    // A header that repeats the pending record's number continues that record.
    Section Open(Key number)
    {
        if (number == 0)
            return {};
        if (!m_record || (*m_record).*m_key != number) {
            Begin();
            (*m_record).*m_key = number;
        }
        return Into(*m_record);
    }

    void Commit()
    {
        if (m_record)
            m_records.try_emplace((*m_record).*m_key, *m_record);
    }

private:
    std::map<Key, Record>& m_records;
    Key Record::*m_key;
    std::optional<Record> m_record;
};
} // namespace

class CCffExtractor::Parser
{
public:
    explicit Parser(CCffExtractor& file) : m_file(file) {}

    void Run(std::wstring_view text)
    {
        Section section;
        for (const std::wstring& line : ReadCffLines(text)) {
            if (IsHeader(line))
                section = Open(line);
            else if (section)
                section(line);
        }
        m_deviceVfds.Commit();
        m_smVfds.Commit();
        m_vcrUsages.Commit();
        m_odDirectories.Commit();
        m_resourceBlocks.Commit();
        m_defaults.Commit();
    }

private:
    Section Open(std::wstring_view header)
    {
        if (IsIgnored(header))
            return {};
        if (Contains(header, L"Channels]"))
            return NumberBetween(header, L"VFD", L"Channels]") ? Into(m_channels) : Section();
        if (Contains(header, L"Resource Block Defaults"))
            return Tolerant(m_defaults.Open(NumberBetween(header, L"VFD", L"Resource Block Defaults]")));
        if (Contains(header, L"Resource Block") && !Contains(header, L"Type"))
            return m_resourceBlocks.Begin();
        if (header.starts_with(L"[VFD") && Contains(header, L"OD Directory]"))
            return Tolerant(m_odDirectories.Open(NumberBetween(header, L"VFD", L"OD Directory]")));
        if (Contains(header, L"[SM VFD"))
            return m_smVfds.Open(NumberBetween(header, L"[SM VFD", L"]"));
        if (Contains(header, L"[NM VCR Usage"))
            return m_vcrUsages.Open(NumberBetween(header, L"[NM VCR Usage", L"]"));
        if (Contains(header, L"[Device VFD"))
            return m_deviceVfds.Open(NumberBetween(header, L"[Device VFD", L"]"));
        return OpenUnnumbered(header);
    }

    Section OpenUnnumbered(std::wstring_view header)
    {
        if (header == L"[Device Header]" && m_file.m_fileHeader.fileType != ECffFileType::CapabilitiesFile)
            throw std::runtime_error("Not a capabilities file");

        CSystemManagement& system = m_file.m_systemManagement;
        CNetworkManagement& network = m_file.m_networkManagement;
        const std::map<std::wstring_view, Section> sections = {
            {L"[File Header]", Into(m_file.m_fileHeader)},
            {L"[Device Header]", Into(m_file.m_deviceHeader)},
            {L"[NM OD Directory]", Into(network.odDirectory)},
            {L"[NM Restrictions]", Tolerant(Into(network.restrictions))},
            {L"[Client Restrictions]", Into(network.clientRestrictions)},
            {L"[Server Restrictions]", Into(network.serverRestrictions)},
            {L"[SM OD Directory]", Into(system.odDirectory)},
            {L"[SM Capability]", Into(system.capabilities)},
        };
        const auto found = sections.find(header);
        return found == sections.end() ? Section() : found->second;
    }

    CCffExtractor& m_file;
    Pending<uint8_t, CDeviceVfd> m_deviceVfds{m_file.m_deviceHeader.vfds, &CDeviceVfd::number};
    Pending<uint8_t, CSmVfd> m_smVfds{m_file.m_systemManagement.vfds, &CSmVfd::number};
    Pending<uint8_t, CNmVcrUsage> m_vcrUsages{m_file.m_networkManagement.vcrUsages, &CNmVcrUsage::number};
    Pending<uint8_t, CVfdOdDirectory> m_odDirectories{m_file.m_fbap.odDirectories, &CVfdOdDirectory::number};
    Pending<uint16_t, CPermanentBlock> m_resourceBlocks{m_file.m_fbap.permanentBlocks, &CPermanentBlock::blockIndex};
    Pending<uint8_t, CVfdResourceBlockDefaults> m_defaults{m_file.m_fbap.resourceBlockDefaults,
                                                           &CVfdResourceBlockDefaults::number};
    CVfdChannels m_channels;
};

bool CCffExtractor::Parse(const std::filesystem::path& path)
{
    const FileContent file = ReadWholeFile(path);
    return !file.error && ParseText(CStringUtilities::FromAnsi(file.bytes));
}

bool CCffExtractor::ParseText(std::wstring_view text)
{
    try {
        Parser(*this).Run(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::wstring CCffExtractor::GetVfdTag(uint8_t number) const
{
    const auto found = m_systemManagement.vfds.find(number);
    return found == m_systemManagement.vfds.end() ? std::wstring() : found->second.vfdTag;
}

std::optional<uint16_t> CCffExtractor::GetResourceBlockIndex() const
{
    if (m_fbap.permanentBlocks.empty())
        return std::nullopt;
    return m_fbap.permanentBlocks.begin()->first;
}
