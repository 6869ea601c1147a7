// Builds the validator that the Validator child of a control's element describes. One factory serves all controls of a
// library, so it keeps nothing of any of them. Any thread.
#pragma once

#include "base/xml/XmlNode.h"
#include "ui/framework/texts/ITextResource.h"
#include "ui/framework/validators/IValidator.h"

#include <atomic>
#include <memory>

class IValidatorFactoryExtension
{
public:
    virtual ~IValidatorFactoryExtension() = default;

    // Null for a type that it does not know either.
    virtual std::unique_ptr<IValidator> CreateValidator(const CXMLNode& control, const ITextResource* texts) = 0;
};

class CValidatorFactory
{
public:
    static CValidatorFactory& Instance();

    // Null, and never an exception, when the element describes no validator or one that cannot be built.
    std::unique_ptr<IValidator> CreateValidator(const CXMLNode& control, const ITextResource* texts) const;

    // The extension is asked for the types that the factory does not know, and outlives its use.
    void SetExtensionFactory(IValidatorFactoryExtension& extension) { m_extension = &extension; }

private:
    std::atomic<IValidatorFactoryExtension*> m_extension = nullptr;
};
