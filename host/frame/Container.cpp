/*
 * Plays the frame's part towards a DTM: calls are written to an event log and answered from the
 * public fields. Notifications reach Record directly or through Hear, HearAnswer and HearEnd,
 * which bring their arguments into a common form. Requests for a yes or no are logged first and
 * then decided by Grant, so a refused one still shows in the log. Record and Grant turn exceptions
 * thrown inside them into HRESULTs, since none may cross a COM call.
 */
#include "host/frame/Container.h"

#include "base/text/Format.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlWriter.h"

#include <algorithm>

namespace host {

// A withheld interface is reported as absent before the base class is asked, although this class
// implements it.
IUnknown* CContainer::FindInterface(REFIID id)
{
    return std::ranges::count(withheld, id) ? nullptr : CComObject::FindInterface(id);
}

HRESULT CContainer::Record(const wchar_t* method, const std::wstring& arguments)
{
    return CatchAsResult([&] {
        events.Add(method, arguments);
        return S_OK;
    });
}

// A wrong tag replaces the method's name in the log but keeps the arguments, so a search for the
// expected name does not find the call. It does not change the answer: the requests below ignore
// this result and go on to Grant.
HRESULT CContainer::Hear(const wchar_t* method, BSTR tag, BSTR arguments)
{
    return Record(ToText(tag) == systemTag ? method : L"WrongSystemTag", ToText(arguments));
}

HRESULT CContainer::HearAnswer(const wchar_t* method, BSTR subject, BSTR text)
{
    return Record(method, ToText(subject) + L' ' + ToText(text));
}

// A finished call "job-1" is logged as "job-1 1". The comparison is needed because VARIANT_TRUE is
// -1.
HRESULT CContainer::HearEnd(const wchar_t* method, BSTR invokeId, VARIANT_BOOL success)
{
    return Record(method, Format(L"%s %d", ToText(invokeId), success == VARIANT_TRUE));
}

// The answer starts as false and stays so if the method is refused or carryOut throws. The refusal
// is checked first, so a refused method never runs carryOut and leaves state such as the lock as
// it was. Without a carryOut the answer is true.
HRESULT CContainer::Grant(const wchar_t* method, VARIANT_BOOL* result, const std::function<bool()>& carryOut)
{
    *result = VARIANT_FALSE;
    return CatchAsResult([&] {
        *result = ToVariantBool(!refused.contains(method) && (!carryOut || carryOut()));
        return S_OK;
    });
}

HRESULT CContainer::SaveRequest(BSTR tag, VARIANT_BOOL* result)
{
    Hear(L"SaveRequest", tag);
    // Saving needs the lock: without it the answer is false and save is not called.
    return Grant(L"SaveRequest", result, [&] { return locked && (!save || save()); });
}

HRESULT CContainer::LockDataSet(BSTR tag, VARIANT_BOOL* result)
{
    Hear(L"LockDataSet", tag);
    // The assignment is also the answer, so a lock that is already held is granted again. Locks
    // are not counted; one unlock ends them.
    return Grant(L"LockDataSet", result, [&] { return locked = true; });
}

HRESULT CContainer::UnlockDataSet(BSTR tag, VARIANT_BOOL* result)
{
    Hear(L"UnlockDataSet", tag);
    // Clears the lock and answers with its former state, so unlocking what is not locked gives
    // false.
    return Grant(L"UnlockDataSet", result, [&] { return std::exchange(locked, false); });
}

// The DTM owns the returned string and must free it. This call leaves no entry in the log.
HRESULT CContainer::GetXmlSchemaPath(BSTR* path)
{
    *path = SysAllocString(schemaPath.c_str());
    return S_OK;
}

HRESULT CContainer::OnProgress(BSTR tag, BSTR title, short percent, VARIANT_BOOL show)
{
    // Hear takes a single text, so the three values are joined: 75, true and "Reading" become "75
    // 1 Reading".
    return Hear(L"OnProgress", tag, ToBstr(Format(L"%d %d %s", percent, show == VARIANT_TRUE, ToText(title))));
}

HRESULT CContainer::OnApplicationClosed(BSTR invokeId)
{
    // The hook runs before the entry is added, so whoever waits for the event finds the hook's
    // work done.
    if (controlClosed)
        controlClosed(ToText(invokeId));
    return Record(L"OnApplicationClosed", ToText(invokeId));
}

HRESULT CContainer::OnChannelFunctionChanged(BSTR tag, BSTR path)
{
    return Hear(L"OnChannelFunctionChanged", tag, path);
}

HRESULT CContainer::OnOnlineStateChanged(BSTR tag, VARIANT_BOOL online)
{
    return Hear(L"OnOnlineStateChanged", tag, ToBstr(online == VARIANT_TRUE ? L"1" : L"0"));
}

HRESULT CContainer::OnPreparedToReleaseCommunication(BSTR tag)
{
    return Hear(L"OnPreparedToReleaseCommunication", tag);
}

HRESULT CContainer::OnInvokedFunctionFinished(BSTR invokeId, VARIANT_BOOL success)
{
    return HearEnd(L"OnInvokedFunctionFinished", invokeId, success);
}

HRESULT CContainer::OnScanHardwareResponse(BSTR invokeId, BSTR response)
{
    return HearAnswer(L"OnScanHardwareResponse", invokeId, response);
}

HRESULT CContainer::OnStartTransaction(BSTR tag, VARIANT_BOOL* result)
{
    Hear(L"OnStartTransaction", tag);
    return Grant(L"OnStartTransaction", result);
}

HRESULT CContainer::OnEndTransaction(BSTR tag, VARIANT_BOOL* result)
{
    Hear(L"OnEndTransaction", tag);
    return Grant(L"OnEndTransaction", result);
}

HRESULT CContainer::OpenActiveXControlRequest(BSTR tag, BSTR functionCall, VARIANT_BOOL* result)
{
    Hear(L"OpenActiveXControlRequest", tag, functionCall);
    return Grant(L"OpenActiveXControlRequest", result,
                 [&] { return !openControl || openControl(ToText(functionCall)); });
}

HRESULT CContainer::CloseActiveXControlRequest(BSTR invokeId, VARIANT_BOOL* result)
{
    // The call brings an invoke id and no system tag, so there is no tag to check.
    Record(L"CloseActiveXControlRequest", ToText(invokeId));
    return Grant(L"CloseActiveXControlRequest", result,
                 [&] { return !closeControl || closeControl(ToText(invokeId)); });
}

HRESULT CContainer::UserDialog(BSTR tag, BSTR message, BSTR* answer)
{
    return CatchAsResult([&] {
        // Done before parsing, so that a message which does not parse is inspected too.
        events.Inspect(ToText(message));
        const CXMLNode document = GetXMLLoader().LoadFromString(ToText(message));
        const CXMLNode dialog = document.Select(L"//FDTUserMessage");
        const std::wstring summary =
            Format(L"%s %s %s", dialog.Attribute(L"messageType"), dialog.Attribute(L"messageButtons"),
                   dialog.Select(L"TextLine").Attribute(L"string"));
        // Logged before an answer is sought, so the entry is already there while a real user is
        // being asked.
        Hear(L"UserDialog", tag, ToBstr(summary));

        // The user's button goes to the front of the queue, where the lines below take it like a
        // prepared one. Prepared answers behind it keep their order.
        if (askUser)
            answers.push_front(askUser(dialog));
        // The answer is written into the message itself, which is then returned whole. With just
        // "buttonNo" queued, the first dialog gets that and the second its own messageDefault.
        dialog.SetAttribute(L"resultMessage", answers.empty() ? dialog.Attribute(L"messageDefault") : answers.front());
        if (!answers.empty())
            answers.pop_front();
        *answer = ToBstr(document.Xml()).Detach();
        return S_OK;
    });
}

// The channel path is logged but does not narrow the list: it names all children, in the order of
// their tags.
HRESULT CContainer::GetChildNodes(BSTR tag, BSTR channelPath, BSTR* nodes)
{
    HearAnswer(L"GetChildNodes", tag, channelPath);
    CXMLWriter xml;
    xml.AddElementNS(L"FDT", L"x-schema:DTMSystemTagListSchema.xml").AddElement(L"DtmSystemTagList");
    for (const auto& child : children)
        xml.AddElement(L"DtmSystemTag").SetAttribute(L"systemTag", child.first).MoveToParent();
    *nodes = ToBstr(xml.GetXml()).Detach();
    return S_OK;
}

// The child gets its place in the topology; no DTM is started for it.
HRESULT CContainer::CreateChild(BSTR deviceType, BSTR channelPath, BSTR* child)
{
    HearAnswer(L"CreateChild", channelPath, deviceType);
    *child = nullptr;
    // With two children present, the new one is "child-3". Its null pointer makes
    // GetDtmForSystemTag fail until a DTM is put in its place. A refused call still succeeds as a
    // COM call, but returns no tag.
    if (!refused.contains(L"CreateChild"))
        *child = ToBstr(children.emplace(Format(L"child-%u", children.size() + 1), nullptr).first->first).Detach();
    return S_OK;
}

HRESULT CContainer::DeleteChild(BSTR child, BSTR channelPath, VARIANT_BOOL* result)
{
    HearAnswer(L"DeleteChild", child, channelPath);
    return Grant(L"DeleteChild", result, [&] { return children.erase(ToText(child)) > 0; });
}

HRESULT CContainer::GetDtmForSystemTag(BSTR child, IDtm** dtm)
{
    Record(L"GetDtmForSystemTag", ToText(child));
    const auto found = children.find(ToText(child));
    *dtm = found != children.end() ? ComPtr<IDtm>(found->second).Detach() : nullptr;
    // An unknown tag and a child without a DTM end alike, with null and E_INVALIDARG. Otherwise
    // the caller has got a reference of its own to release.
    return *dtm ? S_OK : E_INVALIDARG;
}

HRESULT CContainer::ReleaseDtmForSystemTag(BSTR child, VARIANT_BOOL* result)
{
    Record(L"ReleaseDtmForSystemTag", ToText(child));
    // Just agrees: the child and its DTM stay in the map.
    return Grant(L"ReleaseDtmForSystemTag", result);
}

} // namespace host
