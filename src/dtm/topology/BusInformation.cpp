#include "dtm/topology/BusInformation.h"

#include "base/errors/Guard.h"
#include "base/xml/XmlLoader.h"

void CBusInformation::LoadFromXML(std::wstring_view text)
{
    GuardRethrow([&] { Parse(text); });
    ClearDirty();
}

CXMLNode CBusInformation::GetClonedNode() const
{
    return GetXMLLoader().LoadFromString(GetXml()).Select(L"//BusInformation").Clone();
}
