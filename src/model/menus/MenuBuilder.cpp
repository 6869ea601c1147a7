/*
 * Keeps a tree of menu items for each user interface and turns it into layout XML on request.
 * During registration m_open marks the menu that receives controls, flags and children:
 * AddRootMenu sets it to a new root, OpenChild moves it down and EndMenu moves it back up. Later,
 * GetLayoutDescription writes the navigation entries that a user may see, and
 * GetMenuLayoutDescription writes the controls of one item through CControlWriter. Both start from
 * the same skeleton and translate the attributes last, once all texts are in place.
 */
#include "model/menus/MenuBuilder.h"

#include "base/errors/Guard.h"
#include "base/language/Translator.h"
#include "base/text/Conversions.h"
#include "base/text/Format.h"
#include "base/xml/XmlLoader.h"
#include "dtm/lifecycle/UserInfo.h"
#include "model/menus/ControlWriter.h"
#include "model/parameters/CommonServices.h"
#include "model/parameters/Parameters.h"
#include "model/views/ViewBuilder.h"

#include <algorithm>

using CConversions::to_string;
using enum EMenuControlKind;

namespace {

constexpr wchar_t kSkeleton[] = L"<UILayoutDescription><NavigationArea/><ApplicationArea enableIconTooltip='1'>\t"
                                L"<GenericView viewId='0' layoutManager='SingleColumnLayout'/></ApplicationArea>"
                                L"</UILayoutDescription>";
// Must equal the viewId inside kSkeleton. FindOrCreateView and WriteEntries both depend on that
// view being there.
constexpr uint32_t kSkeletonViewId = 0;

constexpr std::pair<FdtUserLevel, uint32_t> kLevelRoles[] = {
    {FdtUserLevel::Observer, UserRole::kObserver},
    {FdtUserLevel::Operator, UserRole::kOperator},
    {FdtUserLevel::Maintenance, UserRole::kMaintenance},
    {FdtUserLevel::PlanningEngineer, UserRole::kPlanningEngineer},
};

// The user level gives at most one role, and the special roles are added to it: a Maintenance user
// who is also an administrator gets kMaintenance | kAdministrator. A level that is not in the
// table gives 0.
uint32_t GetUserFlags(const CUserInfo& user)
{
    uint32_t flags = 0;
    for (const auto& [level, role] : kLevelRoles) {
        if (level == user.GetUserLevel())
            flags = role;
    }
    // These are unknown until the frame has named a user.
    const auto specialRoles = [&] {
        return (user.IsAdministrator() ? UserRole::kAdministrator : 0) |
               (user.IsOEMService() ? UserRole::kOemService : 0);
    };
    // If the special roles cannot be read, the fallback adds nothing and the role from the level
    // still counts.
    return flags | Guard(specialRoles, [] { return 0u; });
}

// Searches depth first, the item before its children. A hidden item is passed over but its
// children are still searched, so a visible child can be found below it, although WriteEntries
// leaves out that whole branch of the navigation. Among equal identifiers the first visible one
// wins.
IMenuItem* FindItemById(uint32_t userFlags, IMenuItem& item, uint32_t id)
{
    if (item.GetId() == id && item.IsShownTo(userFlags))
        return &item;
    for (const auto& child : item.GetChildren()) {
        if (IMenuItem* found = FindItemById(userFlags, *child, id))
            return found;
    }
    return nullptr;
}

// Fills in only items that have no flags yet. The same flags go down the whole branch, so a child
// without flags below an operator-only menu receives those passed in, not those of its parent.
void InheritFlags(IMenuItem& item, uint32_t flags)
{
    if (item.GetFlags() == 0)
        item.AddFlags(flags);
    for (const auto& child : item.GetChildren())
        InheritFlags(*child, flags);
}

void WriteRoot(const CXMLNode& layout, std::wstring_view progId, bool hideNavigation)
{
    layout.Root().SetAttribute(L"progId", progId);
    layout.Select(L"//NavigationArea").SetAttribute(L"hide", to_string(hideNavigation));
}

void WriteEntries(const IMenuItem& menu, uint32_t userFlags, const CXMLNode& parent)
{
    for (const auto& item : menu.GetChildren()) {
        if (!item->IsNavigationEntry() || !item->IsShownTo(userFlags))
            continue;
        const CXMLNode entry = parent.AppendElement(L"Entry");
        entry.SetAttribute(L"label", item->GetLabel());
        entry.SetAttribute(L"assignedApplicationViewId", to_string(item->GetId()));
        // Only the root item has no parent, so this marks the top-level entries.
        if (!menu.GetParent())
            entry.SetAttribute(L"tag", L"RootItem");
        // The children must be written first, since only then is it known whether the entry has
        // stayed empty.
        WriteEntries(*item, userFlags, entry);
        // It would lead to the skeleton's empty view and nowhere else.
        if (item->GetId() == kSkeletonViewId && entry.Children().empty())
            entry.Remove();
    }
}

CXMLNode FindOrCreateView(const CXMLNode& layout, const IMenuItem& item)
{
    // An item with identifier 0 gets the skeleton's own view, returned as it stands. Any other
    // identifier adds a view beside that one.
    if (const CXMLNode existing = FindView(layout, item.GetId()))
        return existing;
    const bool twoColumns = item.GetColumnMode() == EColumnMode::Double;
    const CXMLNode view = layout.Select(L"//ApplicationArea").AppendElement(L"GenericView");
    view.SetAttribute(L"viewId", to_string(item.GetId()));
    view.SetAttribute(L"layoutManager", twoColumns ? L"DoubleColumnLayout" : L"SingleColumnLayout");
    if (twoColumns)
        view.SetAttribute(L"verticalDivider", to_string(item.HasVerticalDivider()));
    // A negative help context means none, while 0 is written.
    if (item.GetHelpContextId() >= 0)
        view.SetAttribute(L"helpContextId", to_string(item.GetHelpContextId()));
    return view;
}

} // namespace

std::wstring CMenuBuilder::GetLayoutDescription(const CUserInfo& user, std::wstring_view progId, EMemoryId memory)
{
    // The navigation is the same for every memory, but one that does not exist is an error here too.
    GetEnvironment().parameters.GetMemory(memory);
    const CXMLNode layout = GetXMLLoader().LoadFromString(kSkeleton);
    // An interface that was never registered is no error and yields the skeleton without entries.
    if (const CMenuRoot* root = FindRootMenu(progId)) {
        WriteRoot(layout, progId, root->hideNavigation);
        WriteEntries(*root->item, GetUserFlags(user), layout.Select(L"//NavigationArea"));
    }
    CTranslator::TranslateAttributeValues(layout);
    return layout.Xml();
}

std::wstring CMenuBuilder::GetMenuLayoutDescription(const CUserInfo& user, std::wstring_view progId, EMemoryId memory,
                                                    uint32_t viewId)
{
    const UIServiceEnvironment& environment = GetEnvironment();
    // The memory is looked up outside the try block, so a memory that does not exist raises an
    // error to the caller and is not answered with the empty skeleton.
    const CControlWriter::Sources sources{environment.parameters.GetMemory(memory),
                                          environment.services.GetLookupService(), environment.operations,
                                          GetBrandingManager()};
    const CMenuRoot* root = FindRootMenu(progId);
    const IMenuItem* item = root ? FindItemById(GetUserFlags(user), *root->item, viewId) : nullptr;
    if (!item)
        return kSkeleton;

    try {
        const CXMLNode layout = GetXMLLoader().LoadFromString(kSkeleton);
        WriteRoot(layout, progId, root->hideNavigation);
        CControlWriter(sources, *item, FindOrCreateView(layout, *item)).WriteControls();
        CTranslator::TranslateAttributeValues(layout);
        return layout.Xml();
    } catch (...) {
        // The layout may be half written by now, so the caller gets the untouched skeleton and no
        // part of it.
        return kSkeleton;
    }
}

// The items are held by pointer, so a growing m_roots does not move them, and m_open and m_items
// stay valid. The root gets all roles, which makes it visible to everyone and supplies the flags
// that EndMenu hands down.
void CMenuBuilder::AddRootMenu(std::wstring_view progId, bool hideNavigation)
{
    m_roots.push_back(
        {std::wstring(progId), hideNavigation, std::make_unique<IMenuItem>(kRootItemId, L"", nullptr, true)});
    m_open = m_roots.back().item.get();
    m_open->AddFlags(UserRole::kAll);
}

void CMenuBuilder::BeginMenu(uint32_t id, std::wstring_view name, std::wstring_view label, bool navigationEntry,
                             int32_t helpContext)
{
    IMenuItem& item = OpenChild(id, label, navigationEntry);
    item.SetHelpContextId(helpContext);
    // With a repeated identifier the last menu wins here, whereas the name service keeps the name
    // it already has.
    m_items[id] = &item;
    if (INameLookup& names = GetEnvironment().services.GetLookupService(); !names.HasID(id))
        names.AddName(id, name);
}

void CMenuBuilder::BeginAnonymousMenu(std::wstring_view label, std::wstring_view name, bool navigationEntry)
{
    // The menu is not entered in m_items, so GetMenuItem does not know it; its name is the way to
    // it. An empty name is replaced by one made from the number, such as MenuItem12 for 12.
    const uint32_t id = ++m_lastAutomaticId;
    OpenChild(id, label, navigationEntry);
    GetEnvironment().services.GetLookupService().AddName(id,
                                                         name.empty() ? Format(L"MenuItem%d", id) : std::wstring(name));
}

IMenuItem& CMenuBuilder::OpenChild(uint32_t id, std::wstring_view label, bool navigationEntry)
{
    IMenuItem& parent = GetOpenMenu();
    m_open = &parent.AddChild(std::make_unique<IMenuItem>(id, label, &parent, navigationEntry));
    return *m_open;
}

// With root, A and B nested, the first call closes B and only moves up. The second closes A, whose
// parent is the root, and hands the root's flags to A and B where they have none. A third raises
// an error, because the root itself cannot be closed.
void CMenuBuilder::EndMenu()
{
    IMenuItem* parent = GetOpenMenu().GetParent();
    if (!parent)
        throw CBaseException(EError::NotInitialized, L"No menu was begun");
    if (!parent->GetParent())
        InheritFlags(*m_open, parent->GetFlags());
    m_open = parent;
}

// Once a top-level menu is closed, the root is open again, so controls and flags added then go to
// the root.
IMenuItem& CMenuBuilder::GetOpenMenu() const
{
    if (!m_open)
        throw CBaseException(EError::NotInitialized, L"There is no root menu");
    return *m_open;
}

void CMenuBuilder::AddMenuFlags(uint32_t mask)
{
    GetOpenMenu().AddFlags(mask);
}

void CMenuBuilder::AddParameterControl(ParameterId id, bool visible, bool readOnly, bool autoSize, int32_t helpContext)
{
    GetOpenMenu().AddControl({.kind = EParameterControl,
                              .identifier = id,
                              .visible = visible,
                              .readOnly = readOnly,
                              .autoSize = autoSize,
                              .helpContext = helpContext});
}

void CMenuBuilder::AddIndexedParameterControl(ParameterId start, const IndexPath& path, bool visible, bool readOnly)
{
    GetOpenMenu().AddControl({.kind = EIndexedParameterControl,
                              .identifier = start,
                              .indexPath = path,
                              .visible = visible,
                              .readOnly = readOnly});
}

void CMenuBuilder::AddFloatBarControl(ParameterId id, bool horizontal, bool visible)
{
    GetOpenMenu().AddControl(
        {.kind = EFloatBarControl, .identifier = id, .visible = visible, .horizontal = horizontal});
}

void CMenuBuilder::AddMethodControl(std::wstring_view methodName, bool visible)
{
    GetOpenMenu().AddControl({.kind = EMethodControl, .text = std::wstring(methodName), .visible = visible});
}

void CMenuBuilder::AddCaptionControl(std::wstring_view text, bool visible)
{
    GetOpenMenu().AddControl({.kind = ECaptionControl, .text = std::wstring(text), .visible = visible});
}

void CMenuBuilder::AddStaticTextControl(std::wstring_view text, bool visible)
{
    GetOpenMenu().AddControl({.kind = EStaticTextControl, .text = std::wstring(text), .visible = visible});
}

void CMenuBuilder::AddImageControl(std::wstring_view path)
{
    GetOpenMenu().AddControl({.kind = EImageControl, .text = std::wstring(path)});
}

void CMenuBuilder::AddCustomDialogControl(uint32_t dialogId)
{
    GetOpenMenu().AddControl({.kind = ECustomDialogControl, .identifier = dialogId});
}

void CMenuBuilder::AddColumnBreak()
{
    // The break is stored among the controls because its place in the list matters to
    // CControlWriter. The column mode has to change too, or no positions would be written.
    GetOpenMenu().AddControl({.kind = EColumnBreak});
    GetOpenMenu().SetColumnMode(EColumnMode::Double);
}

void CMenuBuilder::AddRowBreak()
{
    GetOpenMenu().AddControl({.kind = ERowBreak});
    GetOpenMenu().SetColumnMode(EColumnMode::Double);
}

void CMenuBuilder::SetVerticalDivider(bool divider)
{
    // Even a divider of false makes two columns.
    GetOpenMenu().SetVerticalDivider(divider);
    GetOpenMenu().SetColumnMode(EColumnMode::Double);
}

IMenuItem* CMenuBuilder::GetMenuItem(uint32_t id) const
{
    const auto found = m_items.find(id);
    return found != m_items.end() ? found->second : nullptr;
}

IMenuItem* CMenuBuilder::FindMenuItem(uint32_t userFlags, std::wstring_view progId, std::wstring_view name) const
{
    const CMenuRoot* root = FindRootMenu(progId);
    if (!root)
        return nullptr;
    // The name is looked up only after the root is found, so an unknown interface gives null
    // whatever the name.
    return FindItemById(userFlags, *root->item, GetEnvironment().services.GetLookupService().GetIDForName(name));
}

// If an interface was registered twice, the first root is used.
const CMenuBuilder::CMenuRoot* CMenuBuilder::FindRootMenu(std::wstring_view progId) const
{
    const auto found = std::ranges::find(m_roots, progId, &CMenuRoot::progId);
    return found != m_roots.end() ? &*found : nullptr;
}

CPrimitiveParameter* CMenuBuilder::GetPrimitiveParameter(EMemoryId memory, ParameterId id) const
{
    return dynamic_cast<CPrimitiveParameter*>(
        &ResolveIndexedParameter(GetEnvironment().parameters.GetMemory(memory), id, {}));
}
