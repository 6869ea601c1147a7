#include "dtm/lifecycle/ChannelAdministration.h"

#include "base/errors/BaseException.h"
#include "base/system/Paths.h"
#include "dtm/channel/Channel.h"

namespace {

constexpr std::wstring_view kCompanionLibrary = L"HOLMIRA_01.dll";

using UniqueLibrary = std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)>;

ComPtr<IFdtChannelCollection> CreateDictionary()
{
    ComPtr<IFdtChannelCollection> dictionary;
    dictionary.CreateInstance(CLSID_ChannelDictionary, nullptr, CLSCTX_ALL);
    return dictionary;
}

UniqueLibrary LoadCompanion()
{
    HMODULE library = nullptr;
    wchar_t systemFolder[MAX_PATH] = {};
    if (const UINT length = GetSystemDirectoryW(systemFolder, MAX_PATH); length > 0 && length < MAX_PATH)
        library = LoadLibraryW(CombinePath(systemFolder, kCompanionLibrary).c_str());
    if (!library)
        library = LoadLibraryW(MakeAbsolutePath(kCompanionLibrary).c_str());
    return {library, FreeLibrary};
}

void SelfRegistration()
{
    const UniqueLibrary library = LoadCompanion();
    const FARPROC entry = library ? GetProcAddress(library.get(), "DllRegisterServer") : nullptr;
    if (!entry || FAILED(static_cast<HRESULT>(entry())))
        throw CBaseException(EError::CreateComObjectFailed);
}

} // namespace

void CChannelAdministration::Initialize()
{
    m_channels = CreateDictionary();
    if (!m_channels) {
        SelfRegistration();
        m_channels = CreateDictionary();
    }
    if (!m_channels)
        throw CBaseException(EError::CreateComObjectFailed, L"CChannelDictionary");
}

ComPtr<IFdtChannel> CChannelAdministration::CreateChannel(uint32_t channelModes,
                                                          IChannelFunctionHandler* functionHandler,
                                                          IChannelParameterHandler* parameterHandler,
                                                          void* handlerContext)
{
    return MakeChannel(channelModes, m_dtm, functionHandler, parameterHandler, handlerContext);
}

void CChannelAdministration::AddChannel(std::wstring_view id, IFdtChannel& channel)
{
    const ComPtr<IChannelDictionary> dictionary = m_channels;
    if (!dictionary)
        return;
    if (const ComPtr<IChannelConfiguration> configuration = &channel)
        CheckResult(configuration->SetChannelId(ToBstr(id)));
    CheckResult(dictionary->Add(ToBstr(id), &channel));
}

void CChannelAdministration::RemoveAllChannels()
{
    if (const ComPtr<IChannelDictionary> dictionary = m_channels)
        CheckResult(dictionary->RemoveAll());
}
