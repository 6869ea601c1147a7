#include "platform/ole/OleControl.h"
#include "platform/com/ComObject.h"
#include "platform/ole/ControlDialog.h"
#include "platform/ole/ControlSite.h"
#include "platform/ole/Himetric.h"
#include "tests/support/Desktop.h"

#include <exdisp.h>
#include <exdispid.h>
#include <gtest/gtest.h>

namespace {

// A control that is nothing but an edit window.
class CEditControl : public CComObject<ISupportErrorInfo, COleControl>, public CWindow
{
public:
    CEditControl() { Describe({}, {96, 48}); }
    bool failsToCreate = false;
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID) override { return S_FALSE; }

private:
    bool CreateControlWindow(HWND parent) override { return !failsToCreate && Create({WC_EDITW, parent, WS_CHILD}); }
    HWND GetControlWindow() const override { return Hwnd(); }
    MessageResult OnMessage(const Message& message) override { return OnControlMessage(message); }
};

class CRecordingSite : public CControlSite
{
public:
    using CControlSite::CControlSite;
    std::string calls;

    STDMETHODIMP OnInPlaceActivate() override { return Record("active "); }
    STDMETHODIMP OnUIActivate() override { return Record("ui "); }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject* active, LPCOLESTR) override
    {
        return Record(active ? "object " : "no-object ");
    }
    STDMETHODIMP OnFocus(BOOL has) override { return Record(has ? "focus " : "blur "); }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return Record("no-ui "); }
    STDMETHODIMP OnInPlaceDeactivate() override { return Record("inactive "); }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* value, EXCEPINFO*, UINT*) override
    {
        *value = _variant_t(static_cast<long>(RGB(1, 2, 3))).Detach();
        return S_OK;
    }

private:
    // As many frames do, it answers for IOleInPlaceFrame and not for that interface's base.
    IUnknown* FindInterface(REFIID id) override
    {
        return id == IID_IOleInPlaceUIWindow ? nullptr : CControlSite::FindInterface(id);
    }

    HRESULT Record(const char* call)
    {
        calls += call;
        return S_OK;
    }
};

class Ole : public testing::Test
{
protected:
    CTopWindow top{300, 200};
    std::shared_ptr<CEditControl> control = MakeComObject<CEditControl>();
    IOleObject* object = control.get();
};

TEST_F(Ole, TheSiteHearsEachStepOfActivationOnceAndItsColourIsUsed)
{
    const auto site = MakeComObject<CRecordingSite>(top.Hwnd());
    EXPECT_EQ(object->DoVerb(OLEIVERB_SHOW, nullptr, nullptr, 0, nullptr, nullptr), E_UNEXPECTED);
    object->SetClientSite(site.get());
    for (const LONG verb : {OLEIVERB_INPLACEACTIVATE, OLEIVERB_UIACTIVATE, OLEIVERB_SHOW})
        EXPECT_EQ(object->DoVerb(verb, nullptr, site.get(), 0, top.Hwnd(), nullptr), S_OK);
    EXPECT_EQ(GetFocus(), control->Hwnd());

    LOGBRUSH brush{};
    GetObjectW(reinterpret_cast<HBRUSH>(control->Send(WM_CTLCOLORDLG)), sizeof brush, &brush);
    EXPECT_EQ(brush.lbColor, RGB(1, 2, 3));

    SetFocus(top.Hwnd());
    object->Close(OLECLOSE_NOSAVE);
    object->Close(OLECLOSE_NOSAVE);
    EXPECT_EQ(site->calls, "active ui object focus blur no-object no-ui inactive ");
    EXPECT_EQ(control->Hwnd(), nullptr);
}

TEST_F(Ole, AControlFillsItsHostAndIsClippedWhereItIsTold)
{
    CControlHost host;
    host.Create(top.Hwnd(), RectAt(10, 10, 100, 50));
    control->failsToCreate = true;
    EXPECT_THROW(host.Embed(object), _com_error);
    EXPECT_FALSE(host.GetControl());

    control->failsToCreate = false;
    host.Embed(object);
    PlaceWindow(host.Hwnd(), RectAt(10, 10, 200, 80));
    EXPECT_EQ(PlaceOf(host.GetControlWindow()), (Place{0, 0, 200, 80}));
    SIZEL extent{};
    object->GetExtent(DVASPECT_CONTENT, &extent);
    EXPECT_EQ(HimetricToPixels(extent).cx, 200);

    const RECT position = RectAt(20, 0, 370, 80), clip = RectAt(0, 0, 200, 80);
    RECT shown{};
    control->SetObjectRects(&position, &clip);
    GetWindowRgnBox(control->Hwnd(), &shown);
    EXPECT_EQ(Width(shown), 180);

    host.Destroy();
    ComPtr<IOleClientSite> site;
    object->GetClientSite(&site);
    EXPECT_FALSE(site);
}

TEST_F(Ole, TheExtentSurvivesAStorageAndSizesThePicture)
{
    ComPtr<IStorage> storage;
    CheckResult(StgCreateDocfile(nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_DELETEONRELEASE, 0, &storage));
    SIZEL extent{700, 900};
    object->SetExtent(DVASPECT_CONTENT, &extent);
    EXPECT_EQ(ComPtr<IPersistStorage>(object)->Save(storage, TRUE), S_OK);

    const ComPtr<IPersistStorage> copy(static_cast<IPersistStorage*>(MakeComObject<CEditControl>().get()));
    EXPECT_EQ(copy->Load(storage), S_OK);
    FORMATETC format{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};
    STGMEDIUM medium{};
    ASSERT_EQ(ComPtr<IDataObject>(copy)->GetData(&format, &medium), S_OK);
    EXPECT_EQ(static_cast<METAFILEPICT*>(GlobalLock(medium.hMetaFilePict))->yExt, 900);
    GlobalUnlock(medium.hMetaFilePict);
    ReleaseStgMedium(&medium);
}

struct CBrowserDialog : CControlDialog
{
    using CControlDialog::CControlDialog;
    using CControlDialog::ConnectEvents;
};

TEST_F(Ole, ADialogHostsAControlByClassIdAndHearsItsDefaultEvents)
{
    static constexpr DialogItem kItems[] = {
        {1, L"{8856F961-340A-11D0-A96B-00C04FD705A2}", L"", WS_VISIBLE, 0, 0, 50, 50},
        {2, L"{00000000-1111-2222-3333-444444444444}", L"", WS_VISIBLE, 0, 0, 50, 50}};
    static constexpr DialogTemplate kBoth{WS_CHILD, 0, 100, 100, L"Tahoma", kItems};
    static constexpr DialogTemplate kBrowser{WS_CHILD, 0, 100, 100, L"Tahoma", {kItems, 1}};
    EXPECT_FALSE(CBrowserDialog(kBoth).Create(top.Hwnd()));

    CBrowserDialog dialog(kBrowser);
    ASSERT_TRUE(dialog.Create(top.Hwnd()));
    std::vector<bool> menuBars;
    const auto onEvent = [&](DISPID event, const CEventArguments& arguments) {
        if (event == DISPID_ONMENUBAR)
            menuBars.push_back(static_cast<bool>(arguments.Value(0)));
    };
    EXPECT_FALSE(dialog.ConnectEvents(2, onEvent));
    ASSERT_TRUE(dialog.ConnectEvents(1, onEvent));

    const ComPtr<IWebBrowser2> browser(dialog.GetControl(1));
    browser->put_MenuBar(VARIANT_TRUE);
    dialog.Destroy();
    browser->put_MenuBar(VARIANT_FALSE);
    EXPECT_EQ(menuBars, std::vector<bool>{1});
}

} // namespace
