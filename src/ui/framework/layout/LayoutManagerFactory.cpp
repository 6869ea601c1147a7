#include "ui/framework/layout/LayoutManagerFactory.h"

#include "ui/framework/layout/DummyLayout.h"
#include "ui/framework/layout/SingleColumnLayout.h"

std::unique_ptr<ILayoutManager> CLayoutManagerFactory::CreateLayoutManager(std::wstring_view name,
                                                                           IApplicationViewLayout* target)
{
    std::unique_ptr<ILayoutManager> manager;
    if (name == kSingleColumnLayout)
        manager = std::make_unique<CSingleColumnLayout>();
    else if (name == kDummyLayout)
        manager = std::make_unique<CDummyLayout>();
    if (manager)
        manager->SetLayoutTarget(target);
    return manager;
}
