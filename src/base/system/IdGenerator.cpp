#include "base/system/IdGenerator.h"

#include "base/log/Logger.h"
#include "base/text/StringUtilities.h"
#include "platform/com/ComPtr.h"

uint32_t CIdGenerator::GetId()
{
    static std::atomic<uint32_t> counter = 1;
    return GetId(counter);
}

uint32_t CIdGenerator::GetId(std::atomic<uint32_t>& counter)
{
    if (const uint32_t id = ++counter)
        return id;
    LogWarning(L"Id overflow -> 0");
    return ++counter;
}

std::wstring CreateGuidString()
{
    GUID guid;
    if (FAILED(CoCreateGuid(&guid)))
        return {};
    const std::wstring braced = GuidText(guid);
    return CStringUtilities::ToLower(braced.substr(1, braced.size() - 2));
}
