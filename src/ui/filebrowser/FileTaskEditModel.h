// The base of the compare and export edit models. Both show the same header, help and buttons, ask the DTM to do
// something with a file, and learn the outcome from a notification that every open control gets. Thread of the control.
#pragma once

#include "base/xml/XmlNode.h"
#include "interfaces/UICommand.h"
#include "ui/filebrowser/PostedMessages.h"
#include "ui/framework/shell/EditModelBase.h"
#include "ui/framework/views/ApplicationViewBase.h"

#include <set>

struct FileTask
{
    int helpContext;
    const wchar_t* buttonKey; // of the button between Help and Close
    EUICommand command;
    const wchar_t* refusalKey; // the message when the DTM does not take the command
    ENotification finished;
    const wchar_t* resultElement; // the root of that notification's document
};

class CFileTaskEditModel : public CEditModelBase
{
public:
    void CreateUI() final;
    void Update(ENotification kind, const std::wstring& data) final;
    void OpenOnlineHelp(int viewId, int helpContextId) final;
    void Detach() final;
    bool OnAction(CActionEvent& event) final;

protected:
    static constexpr int kTaskAction = 1;

    explicit CFileTaskEditModel(const FileTask& task) : m_task(task) {}

    virtual void CreateViews() = 0;
    // The task's button was pressed, or a file opened in the list.
    virtual void OnTaskAction() = 0;
    virtual void OnFileNameChange() {}
    // The outcome of a request of this control. What it throws is dropped.
    virtual void OnResult(const std::wstring& path, bool succeeded, const CXMLNode& result) = 0;

    // Makes the view's window and hands the view to the controller. Throws when the window cannot be made.
    void AddView(int viewId, std::unique_ptr<CApplicationViewBase> view);
    template <class View>
    View* GetActiveView() const
    {
        return dynamic_cast<View*>(GetController()->GetView(GetController()->GetActiveViewId()));
    }

    // Sends the task's command, which concerns the file at `path`. Tells the user of a refusal.
    void SendRequest(const std::wstring& path, const std::wstring& data);
    // Tells the user why a request failed.
    void ShowDetail(const CXMLNode& result);
    void RequestClose();

private:
    void FillIdentificationArea();
    void AddToolbarHelpButton();
    void AddActionButtons();
    void ShowMessage(std::wstring text);
    bool TakeRequest(const std::wstring& path);

    const FileTask m_task;
    std::multiset<std::wstring> m_unanswered; // the paths of our requests
    std::optional<CPostedMessages> m_messages;
};
