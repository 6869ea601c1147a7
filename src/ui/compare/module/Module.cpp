// KWZT563ZDTM_CompareUI.dll: the control that compares the data set with an exported file.
#include "ui/compare/CompareEditModel.h"
#include "ui/framework/shell/UICtrl.h"

#include <CompareUI.h>

// A declaration only: the record itself is defined elsewhere under C linkage, and the description
// below stores just its address.
extern "C" const tagProxyFileInfo CompareUI_ProxyFileInfo;

namespace {

// Used twice, by DescribeModule for the module and by the constructor of each control, so both
// work from the same identifiers.
const UIControlClass kCompareControl{
    .library = L"KWZT563ZDTM_CompareUI",
    .appId = L"{A806BA9B-7C1C-4c4c-86B1-ABDBAEA8C4E3}",
    .appName = L"KWZT563ZDTM_CompareUI",
    .classId = CLSID_UICtrl,
    .defaultInterface = IID_IUICtrl,
    .typeLibrary = LIBID_KWZT563ZDTM_CompareUILib,
    .proxy = &CompareUI_ProxyFileInfo,
    .dialog = {WS_CHILD, WS_EX_CONTROLPARENT, 393, 307, L"MS Sans Serif"},
};

class CCompareCtrl : public CUICtrl
{
public:
    // Each control gets an edit model of its own, whose ownership passes to the base class; no
    // state is shared between two controls.
    CCompareCtrl() : CUICtrl(kCompareControl, std::make_unique<compare::CEditModel>()) {}
};

} // namespace

const ModuleDescription& DescribeModule()
{
    static const ModuleDescription module = DescribeUIModule(kCompareControl, CreateForFactory<CCompareCtrl>);
    return module;
}
