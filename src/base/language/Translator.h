// Translates whole documents. The thread that uses the document may call it.
#pragma once

#include "base/xml/XmlNode.h"

namespace CTranslator {

// Replaces every attribute value of the form "{KEY}" by the text of that key.
void TranslateAttributeValues(const CXMLNode& document);

} // namespace CTranslator
