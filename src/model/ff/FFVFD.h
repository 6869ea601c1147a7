// The blocks of one virtual field device, by their index in its object dictionary. It is filled at start-up and only
// read afterwards.
#pragma once

#include "model/ff/FFBlock.h"

class CFFVFD
{
public:
    CFFVFD(std::wstring tag, CFFViewCommands& commands) : m_tag(std::move(tag)), m_commands(commands) {}

    // A block that exists already stays as it is.
    void AddBlock(uint16_t blockIndex, uint16_t firstViewIndex);
    // Raises ElementNotFound.
    CFFBlock& GetBlock(uint16_t blockIndex);

private:
    std::wstring m_tag;
    CFFViewCommands& m_commands;
    std::map<uint16_t, CFFBlock> m_blocks;
};
