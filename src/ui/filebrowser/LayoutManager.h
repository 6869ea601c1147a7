// Keeps some items of a dialog at their distances from its edges while it is resized. Thread of the dialog.
#pragma once

#include "platform/window/Dialog.h"

#include <map>

class CLayoutManager
{
public:
    enum Anchor : unsigned
    {
        kLeft = 1,
        kRight = 2,
        kTop = 4,
        kBottom = 8,
        kAllEdges = kLeft | kRight | kTop | kBottom,
    };

    explicit CLayoutManager(const CDialog& dialog) : m_dialog(dialog) {}

    // Needs no window. The first registration of an item wins.
    void AddControl(int id, unsigned anchors) { m_entries.try_emplace(id, CAnchorEntry{anchors}); }

    // Measures the distances. Until then UpdateLayout moves nothing.
    void InitLayout();
    void UpdateLayout() const;

private:
    struct CAnchorEntry
    {
        unsigned anchors;
        RECT rect = {};
    };

    const CDialog& m_dialog;
    std::map<int, CAnchorEntry> m_entries;
    std::optional<RECT> m_measuredClient;
};
