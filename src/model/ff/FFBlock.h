// The views of one block, which lie one after the other in the object dictionary. It is filled at start-up and only
// read afterwards.
#pragma once

#include "model/ff/FFView.h"

#include <map>
#include <string_view>

class CFFBlock
{
public:
    CFFBlock(std::wstring vfdTag, uint16_t firstViewIndex, CFFViewCommands& commands)
        : m_vfdTag(std::move(vfdTag)), m_firstViewIndex(firstViewIndex), m_commands(commands)
    {}
    CFFBlock(const CFFBlock&) = delete;
    CFFBlock& operator=(const CFFBlock&) = delete;

    // Views count from 1. Each starts where the one before it ends, which must therefore be complete.
    // A view that exists already stays as it is.
    void AddView(uint16_t viewId, std::wstring_view name);

    // Both raise ElementNotFound.
    CFFView& GetView(uint16_t viewId);
    CFFView& GetView(std::wstring_view name);

private:
    std::wstring m_vfdTag;
    uint16_t m_firstViewIndex;
    CFFViewCommands& m_commands;
    std::map<uint16_t, CFFView> m_views;
    std::map<std::wstring, CFFView*, std::less<>> m_viewsByName;
};
