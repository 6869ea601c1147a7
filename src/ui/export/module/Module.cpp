// KWZT563ZDTM_ExportUI.dll: the control that exports the data set to a file.
#include "ui/export/ExportCtrl.h"

#include <ExportUI.h>

// The extern matters twice: it gives the constant external linkage, and with "C" an undecorated
// name.
extern "C" const tagProxyFileInfo ExportUI_ProxyFileInfo;

namespace {

const UIControlClass kExportControl{
    .library = L"KWZT563ZDTM_ExportUI",
    .appId = L"{D425F67D-A53A-46D2-9DAA-681BDCF2D516}",
    .appName = L"Mervik",
    .classId = CLSID_UICtrl,
    .defaultInterface = IID_IUICtrl,
    .typeLibrary = LIBID_KWZT563ZDTM_ExportUILib,
    .proxy = &ExportUI_ProxyFileInfo,
    .dialog = {WS_CHILD, WS_EX_CONTROLPARENT, 372, 281, L"Tahoma"},
};

// CreateForFactory is given a type and no arguments, whereas CExportCtrl wants a description. This
// class supplies it through a default constructor.
class CDescribedCtrl : public CExportCtrl
{
public:
    CDescribedCtrl() : CExportCtrl(kExportControl) {}
};

} // namespace

const ModuleDescription& DescribeModule()
{
    static const ModuleDescription module = DescribeUIModule(kExportControl, CreateForFactory<CDescribedCtrl>);
    return module;
}
