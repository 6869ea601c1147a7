#include "model/parameters/InputResult.h"

#include "base/language/LanguageSupport.h"

InputResult InputResult::RefusedWithKey(std::wstring_view key)
{
    return Refused(TranslateText(key));
}
