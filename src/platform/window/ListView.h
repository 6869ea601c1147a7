// Fills a list view in report mode.
#pragma once

#include "platform/window/WindowUtilities.h"

#include <span>

// `alignment` is one of LVCFMT_LEFT, LVCFMT_CENTER and LVCFMT_RIGHT.
void AppendListColumn(HWND list, std::wstring title, int width, int alignment);

// One text for each column.
void AppendListRow(HWND list, std::span<const std::wstring> cells, LPARAM data, int image = I_IMAGENONE);
