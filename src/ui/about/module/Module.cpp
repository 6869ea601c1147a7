// KWZT563ZDTM_AboutUI.dll: the control that tells the user what this DTM is.
#include "ui/about/AboutEditModel.h"
#include "ui/framework/shell/UICtrl.h"

#include <AboutUI.h>

// Without extern, a const at namespace scope would be local to this file; with it, the linker
// resolves the record under its plain C name.
extern "C" const tagProxyFileInfo AboutUI_ProxyFileInfo;

namespace {

const UIControlClass kAboutControl{
    .library = L"KWZT563ZDTM_AboutUI",
    .appId = L"{05BB27A0-D570-434E-8CF6-EBDC49897D8A}",
    .appName = L"DTMInformationUI",
    .classId = CLSID_UICtrl,
    .defaultInterface = IID_IUICtrl,
    .typeLibrary = LIBID_KWZT563ZDTM_AboutUILib,
    .proxy = &AboutUI_ProxyFileInfo,
    .dialog = {WS_CHILD, WS_EX_CONTROLPARENT, 415, 257, L"MS Sans Serif"},
};

class CAboutCtrl : public CUICtrl
{
public:
    CAboutCtrl() : CUICtrl(kAboutControl, std::make_unique<about::CEditModel>()) {}
};

} // namespace

const ModuleDescription& DescribeModule()
{
    // Built on the first call and kept until the module unloads, so the returned reference stays
    // valid. Should two threads make the first call together, one waits for the other.
    static const ModuleDescription module = DescribeUIModule(kAboutControl, CreateForFactory<CAboutCtrl>);
    return module;
}
