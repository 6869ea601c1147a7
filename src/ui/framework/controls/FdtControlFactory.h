// Turns an element of a layout description into a control with its windows. One factory serves all controls of a
// library, each on its own thread.
#pragma once

#include "ui/framework/controls/FdtControlBase.h"

#include <atomic>

class IFdtControlFactoryExtension
{
public:
    virtual ~IFdtControlFactoryExtension() = default;

    // Null for an element that it does not know either.
    virtual std::unique_ptr<IFdtControl> CreateControl(const CXMLNode& description, const ControlContext& context) = 0;
};

class CFdtControlFactory
{
public:
    static CFdtControlFactory& Instance();

    // Null for a node that describes no known control, and for an image that cannot be loaded. A bad attribute throws
    // and leaves no window behind.
    std::unique_ptr<IFdtControl> CreateControl(const CXMLNode& description, const ControlContext& context);

    // The extension is asked for the element names that the factory does not know, and outlives its use.
    void SetExtensionFactory(IFdtControlFactoryExtension& extension) { m_extension = &extension; }

    // For a control whose description gives no identifier.
    int NextControlId() { return m_nextControlId++; }

private:
    static constexpr int kFirstAutomaticId = 20000;

    std::atomic<IFdtControlFactoryExtension*> m_extension = nullptr;
    std::atomic<int> m_nextControlId = kFirstAutomaticId;
};
