// The layouts of a UI layout file: one UILayoutDescription for each ProgID, and perhaps one for all others. Once the
// file is loaded any thread may ask.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

class CLayoutBuilder
{
public:
    // Raises a CBaseException when the file cannot be loaded.
    void LoadLayoutFile(const std::wstring& path);
    // In the current language; an empty element when the file has none. Raises an error while no file is loaded.
    std::wstring GetLayoutDescription(std::wstring_view progId) const;

private:
    bool m_loaded = false;
    std::map<std::wstring, std::wstring, std::less<>> m_layouts;
    std::optional<std::wstring> m_defaultLayout;
};
