// Builds the views of one layout description, with their controls laid out. Thread of the control.
//
// A builder registers nothing with the controller. It returns null when the view's window cannot be created; a bad
// attribute throws and leaves no window behind.
#pragma once

#include "ui/framework/controls/FdtControlBase.h"

class CApplicationViewBuilder
{
public:
    // `layout` is any node of the description.
    CApplicationViewBuilder(IUIController& controller, const CXMLNode& layout);

    std::unique_ptr<IApplicationView> CreateGenericView(const CXMLNode& description, HWND parent) const;
    // The GenericView children of the element become the pages. No element of the application area asks for such a
    // view, so an edit model that wants one calls this itself.
    std::unique_ptr<IApplicationView> CreateTabbedView(const CXMLNode& description, HWND parent) const;

private:
    // Null, or the view with its window and its attributes.
    template <class View>
    std::unique_ptr<View> CreateView(const CXMLNode& description, HWND parent) const;
    template <class View>
    std::unique_ptr<View> CreateViewWithControls(const CXMLNode& description, HWND parent, int labelWidth) const;

    IUIController& m_controller;
    const bool m_iconTooltips;
};
