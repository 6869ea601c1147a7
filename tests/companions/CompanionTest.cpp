/*
 * Exercises COM servers from outside: a channel dictionary created by its CLSID, and private dual
 * interfaces called from another thread and read through their type library. Small in-process
 * objects stand at the other end of the calls: CNamedChannel is told apart by its path, and
 * CPrivateServer gathers the texts it receives. The expected strings join several answers, so a
 * wrong order or a missing call shows in one comparison. The servers and the type libraries must
 * be registered on the machine before the tests run.
 */
#include "interfaces/Interfaces.h"
#include "platform/com/ComObject.h"
#include "platform/com/Dispatch.h"
#include "platform/com/GlobalInterface.h"
#include "platform/threads/Thread.h"

#include <gtest/gtest.h>

namespace {

class CNamedChannel : public CComObject<Dual<IFdtChannel, kFdtLibrary>>
{
public:
    explicit CNamedChannel(std::wstring path) : m_path(std::move(path)) {}

    STDMETHODIMP GetChannelPath(BSTR* path) override
    {
        *path = ToBstr(m_path).Detach();
        return S_OK;
    }
    STDMETHODIMP GetChannelParameters(BSTR, BSTR, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetChannelParameters(BSTR, BSTR, BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }

private:
    const std::wstring m_path;
};

// Gives "none" both for a null channel and for a failed call, so a lookup that finds nothing can
// be compared as text like one that succeeds.
std::wstring PathOf(const ComPtr<IFdtChannel>& channel)
{
    CBstr path;
    return channel && SUCCEEDED(channel->GetChannelPath(path.Out())) ? path.Text() : L"none";
}

TEST(ChannelDictionary, FindsChannelsByKeyPositionAndEnumeration)
{
    const auto channels = CreateComInstance<IFdtChannelCollection>(CLSID_ChannelDictionary);
    const ComPtr<IChannelDictionary> administration = channels;
    // Key b comes twice, and both calls must return S_OK: the second replaces the channel but
    // keeps its place. What remains is b with "first" at position 1 and a with "second" at
    // position 2.
    for (const auto& [key, path] : {std::pair{L"b", L"old"}, {L"a", L"second"}, {L"b", L"first"}})
        ASSERT_EQ(administration->Add(ToBstr(key), MakeComObject<CNamedChannel>(path).get()), S_OK);

    const auto item = [&](_variant_t key) {
        ComPtr<IFdtChannel> channel;
        // The result code is not looked at: when nothing is found the channel stays null, and
        // PathOf turns that into "none".
        channels->Item(&key, &channel);
        return PathOf(channel);
    };
    EXPECT_EQ(item(L"a"), L"second");
    EXPECT_EQ(item(1L), L"first");
    // An unknown key, and the positions on either side of the valid range 1 to 2.
    EXPECT_EQ(item(L"c") + item(0L) + item(3L), L"nonenonenone");

    ComPtr<IUnknown> enumerator;
    ASSERT_EQ(channels->NewEnum(&enumerator), S_OK);
    // The dictionary is emptied while the enumerator is alive. The enumerator must still deliver
    // both channels below, so it cannot depend on the current content.
    administration->RemoveAll();
    // Starts at a value that no count can have, so a call that leaves it untouched is not taken
    // for an empty dictionary.
    LONG count = -1;
    channels->Count(&count);
    EXPECT_EQ(count, 0);

    _variant_t items[3];
    ULONG fetched = 0;
    // Asking for three items when two are left fills two and returns S_FALSE, which is still a
    // success code. The check of fetched must end the test on a mismatch, because the next line
    // reads the pointers in those two variants.
    EXPECT_EQ(ComPtr<IEnumVARIANT>(enumerator)->Next(3, items, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 2u);
    EXPECT_EQ(PathOf(items[0].pdispVal) + PathOf(items[1].pdispVal), L"firstsecond");
}

// One interface from each of the three private type libraries.
class CPrivateServer : public CComObject<Dual<IUpdateUI, kHolmiraLibrary>, Dual<IUserInteraction, kVestoriaLibrary>,
                                         Dual<IKWZT563ZDTMAccess, kDtmAccessLibrary>>
{
public:
    STDMETHODIMP UpdateUI(LONG, VARIANT value) override { return Record(value.bstrVal); }
    STDMETHODIMP ShowMessage(LONG, BSTR, BSTR text) override { return Record(text); }
    STDMETHODIMP AskUser(LONG, BSTR, BSTR, LONG, LONG, LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP OpenOnlineHelp(BSTR contextId) override { return Record(contextId); }
    STDMETHODIMP GetDefaultExportedFileName(BSTR*) override { return E_NOTIMPL; }

    std::wstring heard;

private:
    // Appends the text only when the call runs on the thread that made the object. A call that
    // reached the object directly from the other thread would leave "on the wrong thread" in the
    // result.
    HRESULT Record(BSTR text)
    {
        heard += GetCurrentThreadId() == m_home ? ToText(text) : L"on the wrong thread";
        return S_OK;
    }

    // Taken during construction, so the object has to be made on the thread that is to serve its
    // calls.
    const DWORD m_home = GetCurrentThreadId();
};

TEST(PrivateInterfaces, CallsCrossApartments)
{
    const auto server = MakeComObject<CPrivateServer>();
    const CGlobalInterface<IUpdateUI> shared(server.get());
    // The calls are made on a second thread while this one waits in Join, yet they must run on
    // this one. Join therefore has to let incoming calls through. It also ensures that heard is
    // complete before it is compared.
    CThread([&] {
        const ComPtr<IUpdateUI> proxy = shared.Get();
        proxy->UpdateUI(1, ToVariant(L"update "));
        // Each conversion asks the proxy for another interface, so the marshalling of all three
        // libraries is used, not just that of the interface that was shared.
        ComPtr<IUserInteraction>(proxy)->ShowMessage(0, nullptr, ToBstr(L"message "));
        ComPtr<IKWZT563ZDTMAccess>(proxy)->OpenOnlineHelp(ToBstr(L"31"));
    }).Join();
    EXPECT_EQ(server->heard, L"update message 31");
}

// What readers of the access library see: tools, the type-library marshaller and the DTM's own dispatch.
TEST(PrivateInterfaces, AccessLibraryDescribesTheInterfaceAndServesNoClass)
{
    ComPtr<ITypeLib> library;
    ASSERT_EQ(LoadRegTypeLib(LIBID_KWZT563ZInterfacesLib, 1, 0, LOCALE_NEUTRAL, &library), S_OK);
    // Returns the help text. With member -1 it is that of the library or type itself, otherwise
    // that of the member with this id.
    const auto help = [](auto& described, MEMBERID member) {
        CBstr text;
        CheckResult(described->GetDocumentation(member, nullptr, text.Out(), nullptr, nullptr));
        return text.Text();
    };
    const auto flags = [](const ComPtr<ITypeInfo>& type) {
        TYPEATTR* attributes = nullptr;
        CheckResult(type->GetTypeAttr(&attributes));
        // The attributes belong to the type description and are invalid after ReleaseTypeAttr, so
        // the flags are copied first.
        const WORD found = attributes->wTypeFlags;
        type->ReleaseTypeAttr(attributes);
        return found;
    };
    EXPECT_EQ(help(library, -1), L"KWZT563ZInterfaces 1.0 Type Library");

    ComPtr<ITypeInfo> access;
    ASSERT_EQ(library->GetTypeInfoOfGuid(IID_IKWZT563ZDTMAccess, &access), S_OK);
    // The marshaller reads the table half of the dual interface.
    HREFTYPE tableReference = 0;
    ComPtr<ITypeInfo> table;
    // Index -1 is reserved for this: on the dispatch half of a dual interface it yields the
    // reference to the table half.
    ASSERT_EQ(access->GetRefTypeOfImplType(-1, &tableReference), S_OK);
    ASSERT_EQ(access->GetRefTypeInfo(tableReference, &table), S_OK);
    // The mask holds one flag more than the expected value, so TYPEFLAG_FNONEXTENSIBLE has to be
    // absent while the other three are set.
    EXPECT_EQ(flags(table) &
                  (TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE | TYPEFLAG_FNONEXTENSIBLE),
              TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE);
    const wchar_t* names[] = {L"OpenOnlineHelp", L"GetDefaultExportedFileName"};
    DISPID members[2] = {};
    // One call for each name, because GetIDsOfNames takes the names after the first as parameters
    // of that method, not as further methods.
    ASSERT_EQ(access->GetIDsOfNames(const_cast<LPOLESTR*>(names), 1, &members[0]), S_OK);
    ASSERT_EQ(access->GetIDsOfNames(const_cast<LPOLESTR*>(names + 1), 1, &members[1]), S_OK);
    EXPECT_EQ(members[0], 1);
    EXPECT_EQ(members[1], 2);
    EXPECT_EQ(help(access, -1) + L"|" + help(access, 1) + L"|" + help(access, 2),
              L"IKWZT563ZDTMAccess Interface|method OpenOnlineHelp|method GetDefaultExportedFileName");

    ComPtr<ITypeInfo> named;
    ASSERT_EQ(library->GetTypeInfoOfGuid(CLSID_KWZT563ZPrivateInterfaces, &named), S_OK);
    // The class must be hidden and must not be marked as creatable, which agrees with the refusal
    // of its factory below.
    EXPECT_EQ(flags(named) & (TYPEFLAG_FHIDDEN | TYPEFLAG_FCANCREATE), TYPEFLAG_FHIDDEN);
    EXPECT_EQ(help(named, -1), L"KWZT563ZPrivateInterfaces Class");

    CBstr path;
    // Loads the very file that the registration names, so the description and the class factory
    // are checked on the same binary.
    ASSERT_EQ(QueryPathOfRegTypeLib(LIBID_KWZT563ZInterfacesLib, 1, 0, LOCALE_NEUTRAL, path.Out()), S_OK);
    const HMODULE server = LoadLibraryW(path);
    ASSERT_NE(server, nullptr) << path.Text();
    // Through a plain function type first, which any exported function may be cast to.
    const auto entry = reinterpret_cast<void (*)()>(GetProcAddress(server, "DllGetClassObject"));
    ASSERT_NE(entry, nullptr);
    const auto get = reinterpret_cast<LPFNGETCLASSOBJECT>(entry);
    // Points at itself to start with, so the null check below proves that the failing call cleared
    // it.
    void* factory = &factory;
    EXPECT_EQ(get(CLSID_KWZT563ZPrivateInterfaces, IID_IClassFactory, &factory), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(factory, nullptr);
    FreeLibrary(server);
}

} // namespace
