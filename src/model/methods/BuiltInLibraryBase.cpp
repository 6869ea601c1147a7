#include "model/methods/BuiltInLibraryBase.h"

#include "base/errors/BaseException.h"
#include "dtm/lifecycle/IUIManager.h"
#include "model/methods/MethodEnvironment.h"
#include "model/methods/MethodExceptions.h"

#include <thread>

void CBuiltInLibraryBase::Acknowledge(std::wstring_view message, IdentifierList ids)
{
    WaitForUserResponse(CBuiltInAcknowledge(GetPageContext(), message, ids));
}

bool CBuiltInLibraryBase::GetLocalVarValue(std::wstring_view message, IdentifierList ids,
                                           std::wstring_view variableName)
{
    const CBuiltInGetLocalVarValue page(GetPageContext(), message, ids, variableName);
    return page.StoreValue(WaitForUserResponse(page));
}

PageContext CBuiltInLibraryBase::GetPageContext() const
{
    if (!m_run.variables)
        throw CBaseException(EError::NotInitialized, L"The method is not running");
    return {m_titleKey, m_environment, *m_run.variables};
}

PageResponse CBuiltInLibraryBase::WaitForUserResponse(const CBuiltInUIBase& page)
{
    // An answer that came while no page was shown is not for this one.
    std::unique_lock lock(m_mutex);
    m_response.reset();
    lock.unlock();

    Publish(page);
    if (!page.NeedsResponse())
        std::this_thread::sleep_for(m_environment.messageDuration);

    lock.lock();
    if (page.NeedsResponse()) {
        m_wake.wait(lock, [&] { return m_response || m_cancelPending; });
        if (!m_response) {
            m_cancelPending = false;
            throw cancel_exception();
        }
    }
    const PageResponse response = m_response.value_or(PageResponse());
    if (response.answer == EAnswer::Cancel)
        throw cancel_exception();
    return response;
}

void CBuiltInLibraryBase::Publish(const CBuiltInUIBase& page)
{
    if (m_run.uiKey.empty())
        m_environment.uiManager.NotifyAll(ENotification::MethodPage, page.GetXml());
    else
        m_environment.uiManager.NotifyControl(m_run.uiKey, ENotification::MethodPage, page.GetXml());
}

void CBuiltInLibraryBase::SetResponse(std::wstring_view answer)
{
    PageResponse response = PageResponse::Parse(answer);
    const std::scoped_lock lock(m_mutex);
    m_response = std::move(response);
    m_wake.notify_one();
}

void CBuiltInLibraryBase::Cancel()
{
    const std::scoped_lock lock(m_mutex);
    m_cancelPending = true;
    m_wake.notify_one();
}

void CBuiltInLibraryBase::DiscardCancel()
{
    const std::scoped_lock lock(m_mutex);
    m_cancelPending = false;
}
