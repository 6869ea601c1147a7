// The FDT function-call document, with which frame and DTM name a function to each other. Any thread.
#pragma once

#include "base/text/FdtEnums.h"

#include <optional>

std::wstring BuildFunctionCall(int32_t functionId, std::optional<FdtOperationPhase> phase = {},
                               FdtApplicationId application = FdtApplicationId::None);

// 0 when the call names no function. Raises InvalidXml for a text that is no valid function call.
int32_t GetFunctionId(std::wstring_view functionCall);
