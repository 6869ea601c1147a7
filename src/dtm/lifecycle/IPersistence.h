// An object that is stored in the DTM's data set as one text. Called on the frame's thread; IsDirty from any thread.
#pragma once

#include <string>
#include <string_view>

class IPersistence
{
public:
    virtual ~IPersistence() = default;

    // Restores the object from its stored text; it is not dirty afterwards.
    virtual void LoadFromXML(std::wstring_view text) = 0;
    // Raises an error when the text cannot be made: an empty text would be saved in place of the data.
    virtual std::wstring WriteToXML() = 0;
    virtual bool IsDirty() const = 0;
    virtual void ClearDirty() = 0;
};
