// The BusInformation element of a parameter document: the address under which a device sits on its parent's channel.
// Each protocol has its own form. One thread at a time may use an object; IsDirty may be asked by any.
#pragma once

#include "base/xml/XmlNode.h"
#include "dtm/lifecycle/IPersistence.h"

#include <atomic>
#include <memory>

class CBusInformation : public IPersistence
{
public:
    // Parses the text; only a success clears the dirty flag. Failures leave as CBaseException.
    void LoadFromXML(std::wstring_view text) override;
    std::wstring WriteToXML() override { return GetXml(); }
    bool IsDirty() const override { return m_dirty; }
    void ClearDirty() override { m_dirty = false; }

    // Replaces all fields from any document that contains the element.
    virtual void Parse(std::wstring_view text) = 0;
    // A document whose root is the element.
    virtual std::wstring GetXml() const = 0;
    // Whether the other is of the same form and names the same address.
    virtual bool Equals(const CBusInformation& other) const = 0;
    virtual std::unique_ptr<CBusInformation> Clone() const = 0;
    // A copy of the element that may go into another document.
    virtual CXMLNode GetClonedNode() const;

protected:
    CBusInformation() = default;
    // A copy is a new object, and so dirty.
    CBusInformation(const CBusInformation&) : CBusInformation() {}

    void SetDirty() { m_dirty = true; }

private:
    std::atomic<bool> m_dirty = true;
};
