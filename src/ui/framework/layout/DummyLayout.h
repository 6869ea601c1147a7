// Leaves the controls where their description put them, and only measures the area that they cover.
// Thread of the control.
#pragma once

#include "ui/framework/layout/LayoutManagerBase.h"

class CDummyLayout : public CLayoutManagerBase
{
public:
    void DoLayout() override;

private:
    void Measure(const ILayoutItem& item) override;
};
