// Turns the layoutManager attribute of a view into a manager. Any thread.
#pragma once

#include "ui/framework/layout/ILayoutManager.h"

#include <string_view>

namespace CLayoutManagerFactory {

inline constexpr std::wstring_view kDummyLayout = L"DummyLayout";
inline constexpr std::wstring_view kSingleColumnLayout = L"SingleColumnLayout";

// Null for any other name.
std::unique_ptr<ILayoutManager> CreateLayoutManager(std::wstring_view name, IApplicationViewLayout* target);

} // namespace CLayoutManagerFactory
