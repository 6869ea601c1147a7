// Stacks the controls at the left edge of the view, one below the other. Thread of the control.
#pragma once

#include "ui/framework/layout/LayoutManagerBase.h"

class CSingleColumnLayout : public CLayoutManagerBase
{
public:
    void DoLayout() override;

private:
    void Measure(const ILayoutItem& item) override;
};
