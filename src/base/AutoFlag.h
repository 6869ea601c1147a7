// Marks a state for the life of a scope. It does not count and does not synchronise threads: the end of an inner guard
// clears the flag for the outer one too.
#pragma once

class CAutoFlag
{
public:
    explicit CAutoFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~CAutoFlag() { m_flag = false; }
    CAutoFlag(const CAutoFlag&) = delete;
    CAutoFlag& operator=(const CAutoFlag&) = delete;

    bool IsSet() const { return m_flag; }

private:
    bool& m_flag;
};
