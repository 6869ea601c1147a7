// The labels of a navigation tree as one text, the children of an item in brackets behind it.
#pragma once

#include "ui/framework/navigation/NavigationArea.h"

inline std::wstring Outline(const CNavigationArea& tree, HTREEITEM parent = TVI_ROOT)
{
    const auto related = [&](UINT relation, HTREEITEM item) {
        return reinterpret_cast<HTREEITEM>(tree.Send(TVM_GETNEXTITEM, relation, item));
    };
    std::wstring text;
    for (HTREEITEM item = related(TVGN_CHILD, parent); item; item = related(TVGN_NEXT, item)) {
        const std::wstring children = Outline(tree, item);
        text +=
            (text.empty() ? L"" : L", ") + tree.GetItemText(item) + (children.empty() ? L"" : L"(" + children + L")");
    }
    return text;
}
