// Standard exceptions whose text comes from the language file. Any thread.
#pragma once

#include "base/language/LanguageSupport.h"
#include "base/text/StringUtilities.h"

#include <stdexcept>

template <class Error = std::runtime_error>
Error TranslatedError(std::wstring_view key)
{
    return Error(CStringUtilities::ToAnsi(TranslateText(key)));
}
