// The OLE side of a windowed ActiveX control: embedding, in-place activation, focus, and an extent that is all it
// persists. It is one entry in the list of a CComObject, after the interface that is the object's identity, and lives
// in a single-threaded apartment.
//
//     class CList : public CComObject<Dual<IList, kLibrary>, COleControl>, public CWindow { ... };
//
// The derived class makes the window, hands the messages it has no use for to OnControlMessage, and destroys the
// window in FinalRelease at the latest.
#pragma once

#include "platform/com/Module.h"
#include "platform/ole/OleControlPersistence.h"
#include "platform/ole/OleControlView.h"
#include "platform/window/Message.h"

// The keys that tell containers that a class is a control. `toolboxBitmap` is a resource identifier.
std::vector<RegistryKey> ControlRegistryKeys(REFGUID typeLibrary, int toolboxBitmap);

class COleControl : public IOleObject,
                    public IOleControl,
                    public IOleInPlaceObjectWindowless,
                    public IOleInPlaceActiveObject,
                    public IQuickActivate,
                    public ISpecifyPropertyPages,
                    public IProvideClassInfo2,
                    public COleControlPersistence,
                    public COleControlView
{
public:
    static constexpr DWORD kMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT |
                                         OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_SETCLIENTSITEFIRST;

    IUnknown* FindOwnInterface(REFIID id);

    // IOleObject
    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) override;
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP Close(DWORD saveOption) override;
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    STDMETHODIMP DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, LPCRECT) override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB** verbs) override { return OleRegEnumVerbs(m_class.id, verbs); }
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP GetUserClassID(CLSID* id) override { return GetClassID(id); }
    STDMETHODIMP GetUserType(DWORD form, LPOLESTR* type) override { return OleRegGetUserType(m_class.id, form, type); }
    STDMETHODIMP SetExtent(DWORD aspect, SIZEL* extent) override;
    STDMETHODIMP GetExtent(DWORD aspect, SIZEL* extent) override;
    STDMETHODIMP Advise(IAdviseSink* sink, DWORD* connection) override;
    STDMETHODIMP Unadvise(DWORD connection) override;
    STDMETHODIMP EnumAdvise(IEnumSTATDATA** connections) override;
    STDMETHODIMP GetMiscStatus(DWORD, DWORD* status) override { return Answer(status, kMiscStatus); }
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    // IOleControl
    STDMETHODIMP GetControlInfo(CONTROLINFO*) override { return E_NOTIMPL; }
    STDMETHODIMP OnMnemonic(MSG*) override { return E_NOTIMPL; }
    STDMETHODIMP OnAmbientPropertyChange(DISPID property) override;
    STDMETHODIMP FreezeEvents(BOOL) override { return S_OK; }

    // IOleInPlaceObjectWindowless
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override;
    STDMETHODIMP SetObjectRects(LPCRECT position, LPCRECT clip) override;
    STDMETHODIMP ReactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnWindowMessage(UINT, WPARAM, LPARAM, LRESULT*) override { return S_FALSE; }
    STDMETHODIMP GetDropTarget(IDropTarget**) override { return E_NOTIMPL; }

    // IOleInPlaceActiveObject
    STDMETHODIMP TranslateAccelerator(MSG*) override { return S_FALSE; }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL activate) override { return activate ? S_OK : UIDeactivate(); }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

    // IQuickActivate
    STDMETHODIMP QuickActivate(QACONTAINER* container, QACONTROL* control) override;
    STDMETHODIMP SetContentExtent(SIZEL* extent) override { return SetExtent(DVASPECT_CONTENT, extent); }
    STDMETHODIMP GetContentExtent(SIZEL* extent) override { return GetExtent(DVASPECT_CONTENT, extent); }

    // ISpecifyPropertyPages
    STDMETHODIMP GetPages(CAUUID* pages) override { return Answer(pages, CAUUID{}); }

    // IProvideClassInfo2
    STDMETHODIMP GetClassInfo(ITypeInfo** info) override;
    STDMETHODIMP GetGUID(DWORD kind, GUID* guid) override;

protected:
    // The constructor of the derived class calls this, with the size in pixels that the control starts with.
    void Describe(const OleControlClass& controlClass, SIZE size);

    // The window is a child of `parent`. It is placed and shown afterwards.
    virtual bool CreateControlWindow(HWND parent) = 0;
    // Null while there is none.
    virtual HWND GetControlWindow() const = 0;

    // Keeps the container informed of the focus, passes the focus on to a child, and applies the ambient colour.
    MessageResult OnControlMessage(const Message& message);

    // The child that gets the focus when it does not arrive by a navigation key.
    void RememberFocus(HWND child) { m_rememberedFocus = child; }

private:
    HRESULT InPlaceActivate();
    HRESULT UIActivate();
    void SetActiveObject(IOleInPlaceActiveObject* object);
    void ReportFocus(bool hasFocus);
    void FocusChild();
    void ReadAmbientColour();

    ComPtr<IOleClientSite> m_clientSite;
    ComPtr<IOleInPlaceSite> m_inPlaceSite; // while in-place active
    ComPtr<IOleInPlaceFrame> m_frame;
    ComPtr<IOleInPlaceUIWindow> m_document;
    ComPtr<IOleAdviseHolder> m_oleSinks;
    bool m_uiActive = false;
    HWND m_rememberedFocus = nullptr;
};
