// The second page of the compare wizard: a line of status above the differences, which a click on a column's header
// sorts. Thread of the control.
#pragma once

#include "base/xml/XmlNode.h"
#include "ui/filebrowser/AnchoredView.h"

#include <array>

class CCompareView : public CAnchoredView
{
public:
    static constexpr int kList = 201;
    static constexpr int kStatus = 202;

    CCompareView();

    // Empties the page, which then waits for one of the two outcomes below.
    void Activate() override;
    void Update(ENotification kind, const std::wstring& data) override;

    // Lists the Difference elements in place of any earlier ones. Throws at the first that has no name.
    void ShowResult(const std::vector<CXMLNode>& differences);
    void ShowFailure();

protected:
    void OnInitDialog() override;
    MessageResult OnMessage(const Message& message) override;

private:
    static constexpr int kUnsorted = -1;
    using Row = std::array<std::wstring, 4>;

    void RemoveRows();
    void AddRow(Row row);
    void OnColumnClick(int column);
    void SetSortColumn(int column, bool ascending);
    void SetSortArrow(int arrow) const;
    static int CALLBACK CompareItems(LPARAM first, LPARAM second, LPARAM view);

    std::vector<Row> m_rows; // an item's data is its position here
    int m_sortColumn = kUnsorted;
    bool m_ascending = true;
    bool m_waiting = false;
};
