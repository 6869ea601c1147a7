// A generic view that serves as one page of a tabbed view, whose tab control owns it. Thread of the control.
#pragma once

#include "ui/framework/views/ApplicationViewBase.h"

class CGenericTabbedPage : public CApplicationViewBase
{
public:
    CGenericTabbedPage() : CApplicationViewBase(kTemplate) {}

private:
    // It lies over the tab control, its sibling, and so must not be clipped by it.
    static constexpr DialogTemplate kTemplate{WS_CHILD, WS_EX_CONTROLPARENT, 230, 131, L"MS Shell Dlg"};
};
