#include "dtm/lifecycle/StorageHeader.h"

#include "base/errors/Guard.h"
#include "base/streams/StreamWrapper.h"

namespace {

constexpr std::wstring_view kFormatId = L"786733B6-1A38-4008-8279-35199C31106C";

} // namespace

CStorageHeader CStorageHeader::Read(CStreamWrapper& stream)
{
    stream.StoreSeekPointer();
    if (Guard([&] { return stream.ReadString() == kFormatId; }, [] { return false; }))
        return {.version = stream.ReadDWORD(), .objectCount = stream.ReadDWORD()};
    stream.RestoreSeekPointer();
    return {.version = Headerless};
}

void CStorageHeader::Write(CStreamWrapper& stream) const
{
    stream.WriteString(kFormatId);
    stream.WriteDWORD(version);
    stream.WriteDWORD(objectCount);
}
