// The DTM's messages to the user, by their text keys. Any thread.
#pragma once

#include "base/language/LanguageSupport.h"
#include "dtm/frame/UserDialog.h"
#include "dtm/lifecycle/IDtmContext.h"

// A line in the frame's list of messages.
inline void ReportError(IDtmContext& dtm, std::wstring_view key)
{
    dtm.GetNotification().SignalError(TranslateText(key));
}

// Both block until the user has answered.
inline void TellUser(IDtmContext& dtm, FdtMessageType type, std::wstring_view titleKey, std::wstring_view textKey)
{
    CUserDialog(dtm.GetContainerServices()).ShowDialog(type, TranslateText(titleKey), TranslateText(textKey));
}

inline bool UserConfirms(IDtmContext& dtm, std::wstring_view titleKey, std::wstring_view textKey)
{
    return CUserDialog(dtm.GetContainerServices())
               .ShowDialog(FdtMessageType::Exclamation, TranslateText(titleKey), TranslateText(textKey),
                           FdtButtonSet::YesNo, FdtDefaultButton::Yes) == FdtButtonResult::Yes;
}
