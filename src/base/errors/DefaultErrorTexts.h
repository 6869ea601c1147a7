// The English text of every error code, used when the current language has none. Any thread may read it.
#pragma once

#include "base/errors/ErrorCode.h"

#include <map>
#include <string>

class CDefaultErrorTexts
{
public:
    CDefaultErrorTexts();

    void AddText(EError code, std::wstring text);
    // "_not_found_" for a code without a text.
    std::wstring GetText(EError code) const;

private:
    std::map<EError, std::wstring> m_texts;
};

const CDefaultErrorTexts& GetDefaultErrorTexts();
