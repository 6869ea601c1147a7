// How a device description registers its menus, at start-up: AddRootMenu for each user interface, then nested
// BeginMenu ... EndMenu. Controls and flags go to the menu that is open; without one these raise an error.
#pragma once

#include "model/menus/MenuItem.h"

class CPrimitiveParameter;
enum class EMemoryId : uint32_t;

class IMenuBuilder
{
public:
    virtual ~IMenuBuilder() = default;

    virtual void AddRootMenu(std::wstring_view progId, bool hideNavigation) = 0;
    virtual void BeginMenu(uint32_t id, std::wstring_view name, std::wstring_view label, bool navigationEntry,
                           int32_t helpContext) = 0;
    // The identifier is chosen by the builder.
    virtual void BeginAnonymousMenu(std::wstring_view label, std::wstring_view name, bool navigationEntry) = 0;
    // Closing a top-level menu shows to everyone those of its items that were given no flags.
    virtual void EndMenu() = 0;
    virtual void AddMenuFlags(uint32_t mask) = 0;

    virtual void AddParameterControl(ParameterId id, bool visible, bool readOnly, bool autoSize,
                                     int32_t helpContext) = 0;
    virtual void AddIndexedParameterControl(ParameterId start, const IndexPath& path, bool visible, bool readOnly) = 0;
    virtual void AddFloatBarControl(ParameterId id, bool horizontal, bool visible) = 0;
    virtual void AddMethodControl(std::wstring_view methodName, bool visible) = 0;
    virtual void AddCaptionControl(std::wstring_view text, bool visible) = 0;
    virtual void AddStaticTextControl(std::wstring_view text, bool visible) = 0;
    virtual void AddImageControl(std::wstring_view path) = 0;
    virtual void AddCustomDialogControl(uint32_t dialogId) = 0;

    // Each of these gives the menu two columns.
    virtual void AddColumnBreak() = 0;
    virtual void AddRowBreak() = 0;
    virtual void SetVerticalDivider(bool divider) = 0;

    // The last menu begun with this identifier, or null.
    virtual IMenuItem* GetMenuItem(uint32_t id) const = 0;
    // The first of that name that the user may see, or null. A name that nothing has raises an error.
    virtual IMenuItem* FindMenuItem(uint32_t userFlags, std::wstring_view progId, std::wstring_view name) const = 0;
    // Null for a parameter of another kind; an unknown one raises an error.
    virtual CPrimitiveParameter* GetPrimitiveParameter(EMemoryId memory, ParameterId id) const = 0;
};
