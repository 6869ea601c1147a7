// The UI service whose layouts are written from registered menus. Registration belongs to start-up; afterwards any
// thread may ask.
#pragma once

#include "model/menus/IMenuBuilder.h"
#include "model/views/UIServiceBase.h"

#include <map>

class CMenuBuilder : public CUIServiceBase, public IMenuBuilder
{
public:
    explicit CMenuBuilder(const UIServiceEnvironment& environment) : CUIServiceBase(environment) {}

    // Without a menu for the ProgID, and for a view that cannot be written, the answer is the bare skeleton.
    std::wstring GetLayoutDescription(const CUserInfo& user, std::wstring_view progId, EMemoryId memory) override;
    std::wstring GetMenuLayoutDescription(const CUserInfo& user, std::wstring_view progId, EMemoryId memory,
                                          uint32_t viewId) override;

    void AddRootMenu(std::wstring_view progId, bool hideNavigation) override;
    void BeginMenu(uint32_t id, std::wstring_view name, std::wstring_view label, bool navigationEntry,
                   int32_t helpContext) override;
    void BeginAnonymousMenu(std::wstring_view label, std::wstring_view name, bool navigationEntry) override;
    void EndMenu() override;
    void AddMenuFlags(uint32_t mask) override;
    void AddParameterControl(ParameterId id, bool visible, bool readOnly, bool autoSize, int32_t helpContext) override;
    void AddIndexedParameterControl(ParameterId start, const IndexPath& path, bool visible, bool readOnly) override;
    void AddFloatBarControl(ParameterId id, bool horizontal, bool visible) override;
    void AddMethodControl(std::wstring_view methodName, bool visible) override;
    void AddCaptionControl(std::wstring_view text, bool visible) override;
    void AddStaticTextControl(std::wstring_view text, bool visible) override;
    void AddImageControl(std::wstring_view path) override;
    void AddCustomDialogControl(uint32_t dialogId) override;
    void AddColumnBreak() override;
    void AddRowBreak() override;
    void SetVerticalDivider(bool divider) override;
    IMenuItem* GetMenuItem(uint32_t id) const override;
    IMenuItem* FindMenuItem(uint32_t userFlags, std::wstring_view progId, std::wstring_view name) const override;
    CPrimitiveParameter* GetPrimitiveParameter(EMemoryId memory, ParameterId id) const override;

private:
    static constexpr uint32_t kRootItemId = 999999;
    static constexpr uint32_t kAutomaticIdBase = 1000000;

    struct CMenuRoot
    {
        std::wstring progId;
        bool hideNavigation;
        std::unique_ptr<IMenuItem> item;
    };

    IMenuItem& GetOpenMenu() const;
    IMenuItem& OpenChild(uint32_t id, std::wstring_view label, bool navigationEntry);
    const CMenuRoot* FindRootMenu(std::wstring_view progId) const;

    std::vector<CMenuRoot> m_roots;
    std::map<uint32_t, IMenuItem*> m_items;
    IMenuItem* m_open = nullptr;
    uint32_t m_lastAutomaticId = kAutomaticIdBase;
};
