// HOLMIRA_01.dll: the channel dictionary, and the type libraries of the private interfaces.
#include "companions/dictionary/ChannelDictionary.h"

const ModuleDescription& DescribeModule()
{
    static const ModuleDescription module{
        .name = L"HOLMIRA_01",
        .classes = {{CLSID_ChannelDictionary, L"CChannelDictionary", L"", CreateForFactory<CChannelDictionary>}},
        .typeLibraries = 2,
    };
    return module;
}
