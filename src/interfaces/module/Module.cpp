// KWZT563ZInterfaces.dll creates no objects: it carries and registers its type library.
#include "platform/com/Module.h"

const ModuleDescription& DescribeModule()
{
    static const ModuleDescription module{.name = L"KWZT563ZInterfaces",
                                          .appId = L"{5604E54B-A937-425F-8454-88D7C8F922ED}"};
    return module;
}
