// The FDT functions of this DTM, and the controls that serve them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CXMLNode;

namespace Function {
constexpr int32_t kOfflineParameterize = 2; // not offered, but a control may be opened for it
constexpr int32_t kOnlineParameterize = 3;
constexpr int32_t kCompare = 5;
constexpr int32_t kExport = 6;
constexpr int32_t kStandardPrint = 7;
constexpr int32_t kPrivatePrint = 8;
constexpr int32_t kAbout = 10;
} // namespace Function

struct FunctionControl
{
    int32_t functionId;
    std::wstring_view progId;
};

inline constexpr FunctionControl kDiagnosisControl{Function::kOnlineParameterize, L"KWZT563ZDTM_DiagnosisUI.UICtrl"};
inline constexpr FunctionControl kCompareControl{Function::kCompare, L"KWZT563ZDTM_CompareUI.UICtrl"};
inline constexpr FunctionControl kExportControl{Function::kExport, L"KWZT563ZDTM_ExportUI.UICtrl"};
inline constexpr FunctionControl kAboutControl{Function::kAbout, L"KWZT563ZDTM_AboutUI.UICtrl"};
inline constexpr std::wstring_view kOfflineControlProgId = L"OfflineParameterizationUI.UICtrl";

// With text keys in place of the labels.
std::wstring BuildFunctionsDocument();
void SetFunctionEnabled(const CXMLNode& functionsDocument, int32_t functionId, bool enabled);
