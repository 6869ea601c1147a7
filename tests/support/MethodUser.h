// Sits at the user interface of a running method: answers each page that has buttons from a script, and cancels when
// the script has run out.
#pragma once

#include "base/xml/XmlLoader.h"
#include "model/methods/IOperations.h"
#include "tests/support/FakeDtm.h"

#include <deque>
#include <functional>

class MethodUser
{
public:
    MethodUser(CFakeDtm& dtm, IOperations& operations)
    {
        dtm.onNotify = [this, &operations](const CFakeDtm::Notification& notification) {
            if (notification.kind == ENotification::MethodPage)
                Answer(notification.data, operations);
        };
    }

    // "=12" enters a value and "#2" presses the second button; any other text is what was clicked.
    std::deque<std::wstring> script;
    std::vector<std::wstring> pages;
    // The message or prompt of each page.
    std::vector<std::wstring> messages;
    // Runs while the method waits for the answer to each page, once its message is kept.
    std::function<void()> whileWaiting;

private:
    void Answer(const std::wstring& text, IOperations& operations)
    {
        const CXMLNode page = GetXMLLoader().LoadFromString(text);
        const auto message = page.SelectText(L"//ControlData[@tag='static_control']/@label");
        pages.push_back(text);
        messages.push_back(message ? *message : page.Select(L"//FdtStaticTextControl").Attribute(L"label"));
        if (whileWaiting)
            whileWaiting();

        const std::vector<CXMLNode> buttons = page.SelectAll(L"//FdtButtonControl");
        if (buttons.empty())
            return;
        std::wstring step = L"cancel";
        if (!script.empty()) {
            step = script.front();
            script.pop_front();
        }
        if (step.starts_with(L'='))
            page.Select(L"//Response/Value").SetAttribute(L"value", step.substr(1));
        else if (step.starts_with(L'#'))
            page.Select(L"//Response")
                .SetAttribute(L"clicked", buttons.at(std::stoi(step.substr(1)) - 1).Attribute(L"tag"));
        else
            page.Select(L"//Response").SetAttribute(L"clicked", step);
        operations.SetResponse(page.Xml());
    }
};
