// The export control. Unlike the others it has a least size, shows no state of the data set, and passes the focus to
// its page. Single-threaded apartment.
#pragma once

#include "ui/framework/shell/UICtrl.h"

class CExportCtrl : public CUICtrl
{
public:
    explicit CExportCtrl(const UIControlClass& control);

    STDMETHODIMP SetObjectRects(LPCRECT position, LPCRECT clip) override;
    // Answers E_FAIL to an extent that is too small, and yet takes it, raised to the least size.
    STDMETHODIMP SetExtent(DWORD aspect, SIZEL* extent) override;
    STDMETHODIMP UpdateUI(LONG kind, VARIANT value) override;

protected:
    void RefreshDtmState() override;
    MessageResult OnMessage(const Message& message) override;

private:
    void ResetDataSetState();
};
