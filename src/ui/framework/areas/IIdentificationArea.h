// The band at the top that says what the user is looking at: three lines between two pictures. Thread of the control.
#pragma once

#include "platform/Windows.h"

#include <string>

class IIdentificationArea
{
public:
    virtual ~IIdentificationArea() = default;

    virtual void SetTitle(const std::wstring& text) = 0;
    virtual void SetSubtitle(const std::wstring& text) = 0;
    virtual void SetDescription(const std::wstring& text) = 0;
    // Takes the place of the description for good. The first occurrence of `italicPart` is set in italics.
    virtual void SetAdditionalInfo(const std::wstring& text, const std::wstring& italicPart) = 0;

    // A picture that is too high is shrunk; one that cannot be loaded leaves its side empty. A handle stays the
    // caller's, and a null one is ignored.
    virtual void SetLeftImage(HBITMAP bitmap) = 0;
    virtual void SetLeftImageResource(unsigned resourceId) = 0;
    virtual void SetLeftImageFile(const std::wstring& path) = 0;
    virtual void SetRightImage(HBITMAP bitmap) = 0;
    virtual void SetRightImageResource(unsigned resourceId) = 0;
    virtual void SetRightImageFile(const std::wstring& path) = 0;
};
