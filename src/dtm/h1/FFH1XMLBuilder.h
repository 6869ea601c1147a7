// Writes the requests of the H1 channel as text. Values are escaped but not checked. Any thread.
#pragma once

#include "dtm/h1/FmsRecords.h"

namespace CFFH1XMLBuilder {

std::wstring ConnectRequest();
std::wstring DisconnectRequest(std::wstring_view reference);
std::wstring AbortRequest(std::wstring_view reference);

std::wstring SmIdentifyRequest(std::wstring_view reference, const CDataLinkAddress& address);
std::wstring SmFindTagQuery(std::wstring_view reference, const CDataLinkAddress& address,
                            const CSmQueryPhysicalDevice& query);
std::wstring SmFindTagQuery(std::wstring_view reference, const CDataLinkAddress& address, const CSmQueryVFD& query);
std::wstring SmFindTagQuery(std::wstring_view reference, const CDataLinkAddress& address, const CSmQueryFB& query);

// After the initiate, the reference is that of the FMS connection and not the channel's.
std::wstring FmsInitiateRequest(const CFmsInitiateRequest& request);
std::wstring FmsAbortRequest(std::wstring_view reference, EFmsAbortIdentifier identifier, uint8_t reason,
                             std::wstring_view detail);
std::wstring FmsStatusRequest(std::wstring_view reference);
std::wstring FmsIdentifyRequest(std::wstring_view reference);
std::wstring FmsReadRequest(std::wstring_view reference, uint32_t index, std::optional<uint32_t> subIndex);
std::wstring FmsWriteRequest(std::wstring_view reference, uint32_t index, std::optional<uint32_t> subIndex,
                             std::wstring_view data);
std::wstring FmsGetOdRequest(std::wstring_view reference, bool allAttributes, bool startFlag, EOdIndexKind kind,
                             uint32_t index);
std::wstring FmsGetOdRequest(std::wstring_view reference, bool allAttributes, bool startFlag, EOdNameKind kind,
                             std::wstring_view name);

} // namespace CFFH1XMLBuilder
