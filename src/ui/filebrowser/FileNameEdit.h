// An edit control that refuses, with a balloon tip, typed or pasted text that cannot be part of a file name. Text that
// the program sets is not looked at. Thread of the control.
#pragma once

#include "platform/window/Window.h"
#include "ui/framework/texts/ITextResource.h"

class CFileNameEdit : public CWindow
{
public:
    static bool IsFileNameValid(std::wstring_view text);
    // With "_" in place of each forbidden character.
    static std::wstring MakeFileNameValid(std::wstring text);

    void SetTextResource(const ITextResource* texts) { m_texts = texts; }

protected:
    MessageResult OnMessage(const Message& message) override;

private:
    MessageResult OnPaste();
    MessageResult Filter(std::wstring_view input);

    const ITextResource* m_texts = nullptr;
};
