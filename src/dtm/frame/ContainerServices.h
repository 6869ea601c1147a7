// The DTM's requests to the frame's container, dialog, control and topology services. Any thread may call it, but
// only the frame's may name one of the DTM's own channels.
#pragma once

#include "dtm/frame/MessageDecoupler.h"
#include "dtm/lifecycle/IDtmContext.h"

#include <source_location>

class CContainerServices : public IContainerServices
{
public:
    CContainerServices(IDtmContext& dtm, CMessageDecoupler& decoupler) : m_dtm(dtm), m_decoupler(decoupler) {}

    // The DTMs of other devices that the DTMs of this process have obtained and not handed back.
    static int GetBorrowedDTMCount();

    bool OpenActiveXRequest(std::wstring_view functionCall) override;
    bool CloseActiveXRequest(std::wstring_view invokeId, bool asynchronous) override;
    bool LockDataSet() override;
    bool UnlockDataSet() override;
    std::wstring UserDialog(std::wstring_view message) override;

    ComPtr<IDtm> GetDTMForSystemTag(std::wstring_view systemTag) override;
    bool ReleaseDTMForSystemTag(std::wstring_view systemTag) override;
    bool IsProtocolRequired(std::wstring_view childSystemTag, std::wstring_view protocolId) override;
    std::vector<std::wstring> GetLinkedDTMs(std::wstring_view systemTag, std::wstring_view channelPath) override;
    std::vector<std::wstring> GetChildren(std::wstring_view channelName) override;
    void DeleteChild(std::wstring_view channelName, std::wstring_view childSystemTag) override;
    std::wstring CreateChild(std::wstring_view channelName, std::wstring_view deviceType) override;

private:
    // Empty when the frame lacks the interface; raises an error when the DTM may not call it now.
    template <class I>
    ComPtr<I> Frame(EOutgoingCondition condition) const
    {
        m_dtm.GetStatus().VerifyOutgoingCondition(condition);
        return m_dtm.GetInterfaceAccess().GetContainer();
    }

    template <class I>
    bool Ask(EOutgoingCondition condition, HRESULT (STDMETHODCALLTYPE I::*method)(BSTR, VARIANT_BOOL*),
             std::wstring_view systemTag) const;
    ComPtr<IFdtTopology> RequireTopology() const;
    CBstr GetChannelPath(std::wstring_view channelName) const;
    void Warn(std::wstring_view message, std::wstring_view details = {},
              std::source_location where = std::source_location::current()) const;
    std::wstring SystemTag() const { return m_dtm.GetStatus().GetSystemTag(); }
    std::wstring LogSource() const { return m_dtm.GetStatus().GetLogSource(); }

    IDtmContext& m_dtm;
    CMessageDecoupler& m_decoupler;
};
