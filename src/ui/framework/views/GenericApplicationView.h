// A view that holds nothing but the parameter controls of a GenericView element. Thread of the control.
#pragma once

#include "ui/framework/views/ApplicationViewBase.h"

class CGenericApplicationView : public CApplicationViewBase
{
public:
    CGenericApplicationView() : CApplicationViewBase(kTemplate) {}

private:
    static constexpr DialogTemplate kTemplate{WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, 230,
                                              131, L"MS Shell Dlg"};
};
