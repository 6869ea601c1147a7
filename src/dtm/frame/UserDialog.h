// Messages and questions that the frame shows to the user. Any thread may call it; it blocks until the user answers.
#pragma once

#include "base/text/FdtEnums.h"

#include <string_view>

class IContainerServices;

class CUserDialog
{
public:
    explicit CUserDialog(IContainerServices& container) : m_container(container) {}

    // A message with an OK button.
    void ShowDialog(FdtMessageType type, std::wstring_view title, std::wstring_view text) const;
    // A question. Raises an error when the frame gives no answer.
    FdtButtonResult ShowDialog(FdtMessageType type, std::wstring_view title, std::wstring_view text,
                               FdtButtonSet buttons, FdtDefaultButton defaultButton) const;

private:
    IContainerServices& m_container;
};
