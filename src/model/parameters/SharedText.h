// A name or text key that exists once in the process, however many parameters, memories and DTMs
// use it. It is the size of a pointer. Any thread.
#pragma once

#include <string>
#include <string_view>

// The texts are kept until the library is unloaded, so only the fixed vocabulary of the device
// description belongs here, never a value or a user's input.
class CSharedText
{
public:
    CSharedText() = default;
    CSharedText(std::wstring_view text);
    CSharedText(const std::wstring& text) : CSharedText(std::wstring_view(text)) {}
    CSharedText(const wchar_t* text) : CSharedText(std::wstring_view(text)) {}

    const std::wstring& Get() const;
    bool IsEmpty() const { return !m_text; }

    bool operator==(const CSharedText&) const = default;

private:
    const std::wstring* m_text = nullptr;
};
