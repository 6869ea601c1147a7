/*
 * Shows the states of a device and its data in the panes of a status bar. Typed setters and the
 * attributes read by Update both end in ShowState, which looks up pane and state in kStates and
 * sends the row's icon and text to the control. A new state therefore usually needs only a new
 * row. Create must come first, since it makes the panes and the progress bar that the other calls
 * write to.
 */
#include "ui/framework/areas/StatusArea.h"

#include "base/text/Conversions.h"
#include "ui/framework/GlobalUtilities.h"
#include "ui/framework/SharedIcons.h"

#include <algorithm>

namespace {

constexpr WindowClass kStatusBarClass{L"WTL_MultiPaneStatusBar", STATUSCLASSNAMEW};
constexpr int kStatusBarId = 0xE801;

// These are the part indexes sent to the control. The order has to match kPaneWidths, and
// kStatusText has to stay the last pane, because Create gives it the remaining width.
enum Pane
{
    kOnline,
    kCommunicating,
    kDataSource,
    kDataSetState,
    kModifiedInDevice,
    kDirectMode,
    kDeviceStatus,
    kSpare,
    kProgress,
    kStatusText,
    kPaneCount
};

// A pane that is only as wide as its icon shows its text as a tooltip. The last pane takes what is left.
constexpr int kIconOnly = 24;
// In pixels, one for each pane before kStatusText, which has no entry here.
constexpr int kPaneWidths[] = {120, kIconOnly, 140, kIconOnly, kIconOnly, kIconOnly, kIconOnly, kIconOnly, 100};

// The constructor turns an enumerator or a bool into an int, so one table can hold the states of
// all panes. An int is unique only within its pane: 1 is Offline in one and true in another.
struct StateRow
{
    template <class State>
    constexpr StateRow(Pane pane, State state, EIcon icon = EIcon::None, std::optional<EText> text = {})
        : pane(pane), state(static_cast<int>(state)), icon(icon), text(text)
    {}

    Pane pane;
    int state;
    EIcon icon;
    std::optional<EText> text;
};

// The first row of a pane also stands for every state that has no row.
constexpr StateRow kStates[] = {
    {kOnline, EOnlineState::Offline, EIcon::Disconnected, EText::Disconnected},
    {kOnline, EOnlineState::Online, EIcon::Connected, EText::Connected},
    {kOnline, EOnlineState::GoingOnline, EIcon::GoingOnline},
    {kOnline, EOnlineState::GoingOffline, EIcon::GoingOffline},
    {kOnline, EOnlineState::Aborted, EIcon::Aborted},
    {kCommunicating, false},
    {kCommunicating, true, EIcon::Communicating, EText::Communicating},
    {kDataSource, EDataSource::None},
    {kDataSource, EDataSource::DataSet, EIcon::DataSet, EText::DataSet},
    {kDataSource, EDataSource::DataSetLocked, EIcon::DataSetLocked, EText::DataSetLocked},
    {kDataSource, EDataSource::Device, EIcon::Device, EText::Device},
    {kDataSource, EDataSource::DeviceLocked, EIcon::DeviceLocked, EText::DeviceLocked},
    {kDataSetState, EShownDataSetState::Default, EIcon::None, EText::Default},
    {kDataSetState, EShownDataSetState::ValidModified, EIcon::Modified, EText::ValidModified},
    {kDataSetState, EShownDataSetState::InvalidModified, EIcon::Invalid, EText::InvalidModified},
    {kDataSetState, EShownDataSetState::AllDataLoaded, EIcon::None, EText::AllDataLoaded},
    {kModifiedInDevice, false},
    {kModifiedInDevice, true, EIcon::ModifiedInDevice, EText::ModifiedInDevice},
    {kDirectMode, false},
    {kDirectMode, true, EIcon::DirectMode, EText::DirectMode},
    {kDeviceStatus, EDeviceStatus::None},
    {kDeviceStatus, EDeviceStatus::Failure, EIcon::Failure, EText::Failure},
    {kDeviceStatus, EDeviceStatus::FunctionalCheck, EIcon::FunctionalCheck, EText::FunctionalCheck},
    {kDeviceStatus, EDeviceStatus::OffSpecification, EIcon::OffSpecification, EText::OffSpecification},
    {kDeviceStatus, EDeviceStatus::MaintenanceRequired, EIcon::MaintenanceRequired, EText::MaintenanceRequired},
    {kDeviceStatus, EDeviceStatus::Ok, EIcon::Ok, EText::Ok},
};

// In the order of their enumerations.
constexpr std::wstring_view kOnlineStateNames[] = {L"Online", L"Offline", L"GoingOnline", L"GoingOffline", L"Aborted"};
constexpr std::wstring_view kDataSetStateNames[] = {L"default", L"validModified", L"invalidModified", L"allDataLoaded"};

// An unknown name gives a state that has no row.
int IndexOf(std::span<const std::wstring_view> names, std::wstring_view name)
{
    // The position in the table is the value of the enumerator: "GoingOnline" gives 2. An unknown
    // name gives the size of the table, 5 for the online states, one past Aborted. The comparison
    // is case-sensitive.
    return static_cast<int>(std::ranges::find(names, name) - names.begin());
}

} // namespace

bool CStatusArea::Create(HWND parent)
{
    if (!CWindow::Create({.className = RegisterWindowClass(kStatusBarClass),
                          .parent = parent,
                          .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | SBT_TOOLTIPS,
                          .id = kStatusBarId}))
        return false;

    // SB_GETBORDERS fills three integers in exactly this order.
    struct
    {
        int horizontal, vertical, betweenPanes;
    } borders{};
    Send(SB_GETBORDERS, 0, &borders);
    int edges[kPaneCount];
    // Starts one gap below zero, so that the first pane gets none. With a gap of 2 the right edges
    // are 120, 146, 288 and so on.
    int edge = -borders.betweenPanes;
    for (int pane = 0; pane < kStatusText; ++pane)
        edges[pane] = edge += borders.betweenPanes + kPaneWidths[pane];
    // An edge of -1 stretches the last pane to the end of the bar.
    edges[kStatusText] = -1;
    Send(SB_SETPARTS, kPaneCount, edges);

    constexpr int kInset = 2;
    RECT progress{};
    // The panes must have been set by now, since the rectangle is that of the progress pane. The
    // bar becomes a child of the status bar, so the coordinates fit as they are.
    Send(SB_GETRECT, kProgress, &progress);
    progress.right = edges[kProgress]; // the bar may still be too narrow to reach the pane's edge
    InflateRect(&progress, -kInset, -kInset);
    // Created without WS_VISIBLE, so it stays hidden until ShowProgress. If this fails, Create
    // returns false although the status bar's window exists.
    return m_progressBar.Create({PROGRESS_CLASSW, Hwnd(), WS_CHILD | PBS_SMOOTH, 0, progress});
}

// `pane` must have at least one row in kStates and a width in kPaneWidths. That rules out the
// spare, progress and status text panes.
void CStatusArea::ShowState(int pane, int state)
{
    auto row = std::ranges::find_if(kStates, [&](const StateRow& r) { return r.pane == pane && r.state == state; });
    // Falls back to the pane's first row, so the order of rows matters: an unknown online state
    // shows as Disconnected.
    if (row == std::end(kStates))
        row = std::ranges::find(kStates, pane, &StateRow::pane);
    // A row without a text, such as GoingOnline, sends an empty one and so clears what the pane
    // showed before.
    const std::wstring text = row->text ? m_texts.GetText(*row->text) : L"";
    // A narrow pane has no room for words, so its text goes to the tooltip; the width alone
    // decides this.
    Send(kPaneWidths[pane] == kIconOnly ? SB_SETTIPTEXTW : SB_SETTEXTW, pane, text.c_str());
    Send(SB_SETICON, pane, CSharedIcons::GetIcon(row->icon));
}

void CStatusArea::SetOnlineStateText(std::wstring_view state)
{
    ShowState(kOnline, IndexOf(kOnlineStateNames, state));
}

void CStatusArea::SetDataSetStateText(std::wstring_view state)
{
    ShowState(kDataSetState, IndexOf(kDataSetStateNames, state));
}

// Takes over whichever attributes the notification carries. A missing or empty one leaves its pane
// unchanged, so a partial document does not reset the others.
void CStatusArea::Update(ENotification kind, const std::wstring& data)
{
    using CGlobalUtilities::GetNodeValue;
    if (kind != ENotification::DtmInfo)
        return;
    const CXMLNode info = CGlobalUtilities::LoadXMLDocument(data);
    // The path finds the attribute on whatever element carries it, and matches the whole name, so
    // it does not pick up dataSetState.
    if (const std::wstring state = GetNodeValue(info, L"//@state"); !state.empty())
        SetOnlineStateText(state);
    if (const std::wstring state = GetNodeValue(info, L"//@dataSetState"); !state.empty())
        SetDataSetStateText(state);
    // Every other non-empty value, "true" included, counts as not communicating.
    if (const std::wstring flag = GetNodeValue(info, L"//@isCommunicating"); !flag.empty())
        SetCommunicating(flag == L"1");
    if (const std::wstring flag = GetNodeValue(info, L"//@modifiedInDevice"); !flag.empty())
        SetModifiedInDevice(CConversions::to_bool(flag));
}

void CStatusArea::SetStatusText(const std::wstring& text)
{
    // Does not go through ShowState, because this pane shows free text and has neither rows nor a
    // width in the tables.
    Send(SB_SETTEXTW, kStatusText, text.c_str());
}

void CStatusArea::SetOnlineState(EOnlineState state)
{
    // The same conversion as in StateRow, so the number meets its row.
    ShowState(kOnline, static_cast<int>(state));
}

void CStatusArea::SetDataSetState(EShownDataSetState state)
{
    ShowState(kDataSetState, static_cast<int>(state));
}

void CStatusArea::SetDataSource(EDataSource source)
{
    ShowState(kDataSource, static_cast<int>(source));
}

void CStatusArea::SetDeviceStatus(EDeviceStatus status)
{
    ShowState(kDeviceStatus, static_cast<int>(status));
}

void CStatusArea::SetCommunicating(bool communicating)
{
    // The bool becomes 0 or 1, as it does in the rows built from false and true.
    ShowState(kCommunicating, communicating);
}

void CStatusArea::SetModifiedInDevice(bool modified)
{
    ShowState(kModifiedInDevice, modified);
}

void CStatusArea::SetDirectMode(bool direct)
{
    ShowState(kDirectMode, direct);
}

void CStatusArea::ShowProgress(bool show, int percent)
{
    // The position is set before the bar appears, so it does not flash up with its old value. The
    // range is the control's default of 0 to 100, and a value outside it is moved to the nearer
    // end.
    if (show)
        m_progressBar.Send(PBM_SETPOS, percent);
    ShowWindow(m_progressBar.Hwnd(), show ? SW_SHOW : SW_HIDE);
}
