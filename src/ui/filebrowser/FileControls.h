// The folder combo and the file list of the file browser, and the items of that list. Another maker's controls may be
// registered under these identifiers, so they are called by member number only. Thread of the controls.
#pragma once

#include "platform/com/ComPtr.h"

// Empty when the object lacks the dispatch interface. Calls throw _com_error, also those on an empty one.
class CLateBound
{
public:
    CLateBound() = default;
    CLateBound(const ComPtr<IUnknown>& object, REFIID id);

    explicit operator bool() const { return m_object.GetInterfacePtr() != nullptr; }
    IDispatch* Get() const { return m_object; }

    // `how` is one of the DISPATCH_ flags. An empty argument stands for none.
    _variant_t Invoke(DISPID member, WORD how, _variant_t argument = {}) const;

private:
    ComPtr<IDispatch> m_object;
};

namespace FolderCombo {

inline constexpr wchar_t kClass[] = L"{7D3B0C81-AA62-4E45-A4D9-D2A993A43D3A}";
inline constexpr IID kInterface{0xD4A6571B, 0x9FBE, 0x4BC4, {0xB5, 0x47, 0x01, 0x2D, 0xD6, 0x44, 0x1B, 0x72}};
inline constexpr DISPID kFileList = 9;
inline constexpr DISPID kGoUp = 25;

} // namespace FolderCombo

namespace FileList {

inline constexpr wchar_t kClass[] = L"{8447E96F-6417-4BDA-8B53-01C4077220A2}";
inline constexpr IID kInterface{0x28DE6794, 0x468E, 0x4E97, {0xB5, 0x09, 0xE1, 0xE6, 0x25, 0x09, 0xFA, 0xCF}};
inline constexpr DISPID kPattern = 3;
inline constexpr DISPID kFolder = 18;
inline constexpr DISPID kAllowRenaming = 23;
inline constexpr DISPID kCreateFolder = 58;
inline constexpr DISPID kItemActivatedEvent = 2;
inline constexpr DISPID kItemSelectedEvent = 10;

} // namespace FileList

namespace FileItem {

inline constexpr IID kInterface{0xD50C8236, 0xA598, 0x4ACC, {0x8E, 0xA6, 0xB9, 0x58, 0xA7, 0xB0, 0xF2, 0x09}};
inline constexpr DISPID kPath = 4;
inline constexpr DISPID kIsFolder = 23;

} // namespace FileItem
