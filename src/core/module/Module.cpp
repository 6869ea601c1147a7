// KWZT563ZDTM.dll: the DTM's one class, under the categories by which frames find it.
#include "core/module/DTMCore.h"

// Only the address is taken below, so the description does not depend on this object's contents.
extern "C" const tagProxyFileInfo KWZT563ZDTM_ProxyFileInfo;

// The description is built on the first call, and later calls return the same object. C++ makes
// that first initialisation thread-safe, and the reference stays valid until static destruction.
const ModuleDescription& DescribeModule()
{
    static const ModuleDescription module{
        .name = L"KWZT563ZDTM",
        .appId = L"{DA826989-7E03-4421-AB69-75F1F80A266A}",
        .classes = {{.id = CLSID_DTMCore,
                     .name = L"DTMCore Class",
                     .progId = L"KWZT563ZDTM.DTMCore",
                     .create = CreateForFactory<CDTMCore>,
                     .keys = {{L"Programmable"},
                              {L"TypeLib", GuidText(LIBID_KWZT563ZDTMLib)},
                              {L"Implemented Categories\\{036D1490-387B-11D4-86E1-00E0987270B9}"},
                              {L"Implemented Categories\\{036D1491-387B-11D4-86E1-00E0987270B9}"}}}},
        .proxy = &KWZT563ZDTM_ProxyFileInfo,
    };
    return module;
}
