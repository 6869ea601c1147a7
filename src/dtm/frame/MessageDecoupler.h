// A hidden window that runs tasks from the message loop of the frame's thread, outside any call of the frame.
// Any thread may post; the frame's thread creates and destroys it, and tasks that have not run by then are dropped.
#pragma once

#include "platform/Windows.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class CMessageDecoupler
{
public:
    ~CMessageDecoupler();

    // `owner` is kept alive while a task runs, because the frame may let go of the DTM from inside that task.
    void Create(std::weak_ptr<void> owner);

    // What the task throws is logged. False when it could not be posted.
    bool Post(std::function<void()> task);
    // Keeps the owner alive until the condition holds, and tests it now and then. For the frame's thread.
    void KeepOwnerUntil(std::function<bool()> condition);

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void RunNextTask();
    void TestCondition();

    HWND m_window = nullptr;
    std::weak_ptr<void> m_owner;
    std::shared_ptr<void> m_keptOwner;
    std::function<bool()> m_condition;

    std::mutex m_mutex;
    std::deque<std::function<void()>> m_tasks;
};
