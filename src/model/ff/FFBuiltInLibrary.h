// The built-in functions of an FF device description. They run on the thread of the method.
#pragma once

#include "model/methods/BuiltInLibraryBaseProfibusFF.h"

class CFFBuiltInLibrary final : public CBuiltInLibraryBaseProfibusFF
{
public:
    using CBuiltInLibraryBaseProfibusFF::CBuiltInLibraryBaseProfibusFF;

    // Shows a page that asks nothing. Returns 0, whatever the user answered.
    int32_t DisplayMessage(std::wstring_view message, IdentifierList ids = {})
    {
        WaitForUserResponse(CBuiltInDisplayMessage(GetPageContext(), message, ids));
        return 0;
    }
};
