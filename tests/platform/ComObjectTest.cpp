#include "platform/com/ComObject.h"
#include "interfaces/Interfaces.h"
#include "platform/com/Dispatch.h"

#include <gtest/gtest.h>

namespace {

class CSample : public CComObject<IPersist, Dual<IDtmInformation, kFdtLibrary>>
{
public:
    static inline int alive = 0;
    static inline HRESULT construction = S_OK;

    CSample() { ++alive; }
    ~CSample() override { --alive; }

    STDMETHODIMP GetClassID(CLSID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetInformation(BSTR* information) override
    {
        *information = ToBstr(L"sample").Detach();
        return S_OK;
    }

private:
    HRESULT FinalConstruct() override { return construction; }
    void FinalRelease() noexcept override { ShareComObject(this); }
};

class CAggregate : public CComObject<IOleWindow>
{
public:
    STDMETHODIMP GetWindow(HWND*) override { return E_NOTIMPL; }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    ComPtr<IUnknown> inner;
};

TEST(ComObject, HasOneIdentityAndEndsOnceWithItsLastReference)
{
    ComPtr<IDtmInformation> information = MakeComObject<CSample>().get();
    EXPECT_EQ(ComPtr<IUnknown>(information).GetInterfacePtr(), ComPtr<IPersist>(information).GetInterfacePtr());
    EXPECT_EQ(ComPtr<IDispatch>(information).GetInterfacePtr(), information.GetInterfacePtr());
    EXPECT_FALSE(ComPtr<IDtm>(information));
    EXPECT_TRUE(CModuleLock::IsLocked());

    information = nullptr;
    EXPECT_EQ(CSample::alive, 0);
    EXPECT_FALSE(CModuleLock::IsLocked());
    EXPECT_THROW(information->AddRef(), _com_error);
}

TEST(ComObject, FailedFinalConstructionLeavesNothing)
{
    CSample::construction = E_FAIL;
    EXPECT_THROW(MakeComObject<CSample>(), _com_error);
    CSample::construction = S_OK;
    EXPECT_EQ(CSample::alive, 0);
}

TEST(ComObject, AggregatedItDelegatesToTheOuterObject)
{
    auto outer = MakeComObject<CAggregate>();
    void* refused = nullptr;
    EXPECT_EQ(CreateForFactory<CSample>(outer.get(), IID_IPersist, &refused), CLASS_E_NOAGGREGATION);
    ASSERT_EQ(CreateForFactory<CSample>(outer.get(), IID_IUnknown, reinterpret_cast<void**>(&outer->inner)), S_OK);

    ComPtr<IPersist> part = outer->inner;
    EXPECT_EQ(ComPtr<IOleWindow>(part).GetInterfacePtr(), outer.get());
    outer.reset();
    EXPECT_EQ(CSample::alive, 1);
    part = nullptr;
    EXPECT_EQ(CSample::alive, 0);
}

TEST(ComObject, DualInterfaceAnswersByName)
{
    const ComPtr<IDispatch> object = ComPtr<IPersist>(MakeComObject<CSample>().get());
    wchar_t name[] = L"getinformation";
    LPOLESTR names = name;
    DISPID member = 0;
    ASSERT_EQ(object->GetIDsOfNames(IID_NULL, &names, 1, 0, &member), S_OK);
    EXPECT_EQ(member, 1);

    DISPPARAMS none{};
    _variant_t result;
    ASSERT_EQ(object->Invoke(member, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr), S_OK);
    EXPECT_EQ(ToText(result.bstrVal), L"sample");
}

} // namespace
