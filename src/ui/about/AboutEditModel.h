// Builds the About user interface: the identification area above the About view, and nothing else.
// Thread of the control.
#pragma once

#include "ui/framework/shell/EditModelBase.h"

namespace about {

class CEditModel : public CEditModelBase
{
public:
    void CreateUI() override;
    void Update(ENotification kind, const std::wstring& data) override;

private:
    void FillIdentificationArea();
};

} // namespace about
