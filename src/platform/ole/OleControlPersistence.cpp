#include "platform/ole/OleControlPersistence.h"

namespace {

constexpr wchar_t kStreamName[] = L"Contents";

} // namespace

HRESULT COleControlPersistence::Load(IStream* stream)
{
    if (!stream)
        return E_POINTER;
    SIZEL extent{};
    ULONG bytes = 0;
    if (const HRESULT read = stream->Read(&extent, sizeof extent, &bytes); FAILED(read))
        return read;
    return bytes == sizeof extent ? Answer(&m_extent, extent) : STG_E_READFAULT;
}

HRESULT COleControlPersistence::Save(IStream* stream, BOOL)
{
    if (!stream)
        return E_POINTER;
    ULONG bytes = 0;
    const HRESULT written = stream->Write(&m_extent, sizeof m_extent, &bytes);
    return FAILED(written) || bytes == sizeof m_extent ? written : STG_E_MEDIUMFULL;
}

HRESULT COleControlPersistence::Load(IStorage* storage)
{
    if (!storage)
        return E_POINTER;
    ComPtr<IStream> stream;
    const HRESULT opened = storage->OpenStream(kStreamName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream);
    return FAILED(opened) ? opened : Load(stream.GetInterfacePtr());
}

HRESULT COleControlPersistence::Save(IStorage* storage, BOOL)
{
    if (!storage)
        return E_POINTER;
    ComPtr<IStream> stream;
    const HRESULT created =
        storage->CreateStream(kStreamName, STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_CREATE, 0, 0, &stream);
    return FAILED(created) ? created : Save(stream.GetInterfacePtr(), TRUE);
}
