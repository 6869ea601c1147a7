/*
 * Replays recorded requests against a channel with just a thin client in front of it, and times
 * calls between apartments that do nothing. Requests go out one at a time: the replaying thread
 * sends one, blocks until the sink has stored the response, and may need that response to fill in
 * the next request. The sink's text and event are shared between the thread that replays and the
 * thread on which the sink is called.
 */
#include "bench/BareLoop.h"

#include "bench/Figure.h"
#include "bench/Measurements.h"

using namespace host;

namespace {

constexpr wchar_t kH1Protocol[] = L"036D1691-387B-11D4-86E1-00E0987270B9";
constexpr wchar_t kInvokeId[] = L"00000000-0000-0000-0000-000000000001";

class CSink : public CComObject<Dual<IFdtCommunicationEvents, kFdtLibrary>>
{
public:
    STDMETHODIMP OnAbort(BSTR) override { return S_OK; }
    STDMETHODIMP OnConnectResponse(BSTR, BSTR response) override { return Take(response); }
    STDMETHODIMP OnDisconnectResponse(BSTR, BSTR response) override { return Take(response); }
    STDMETHODIMP OnTransactionResponse(BSTR, BSTR response) override { return Take(response); }

    // Called directly by the replaying thread, not through a proxy, so it can block without
    // holding up the sink's apartment. The event resets as the wait ends, so each wait needs a
    // response of its own.
    std::wstring AwaitResponse()
    {
        Require(m_answered.Wait(kPatience), "The channel did not answer.");
        return std::move(m_response);
    }

private:
    HRESULT Take(BSTR response)
    {
        // The text is stored before the event is set. The other way round, the waiting thread
        // could read it too early.
        m_response = ToText(response);
        m_answered.Set();
        return S_OK;
    }

    std::wstring m_response;
    CEvent m_answered{EReset::Automatic};
};

// The channel makes up a new reference for each connection. One that is used for the first time stands for the
// connection that the response before it opened.
class CReferences
{
public:
    std::wstring Renew(const Request& request, const std::wstring& lastResponse)
    {
        constexpr std::wstring_view kAttribute = L"communicationReference=\"";
        std::wstring text = request.text;
        if (const size_t length = request.reference.size()) {
            std::wstring& current = m_current[request.reference];
            // If the recorded reference is "A1" and the last response carries "B7", A1 is mapped
            // to B7 here, and later requests with A1 get B7 from the map. The new reference is cut
            // to the recorded one's length, so both must be equally long.
            if (current.empty())
                current = lastResponse.substr(lastResponse.find(kAttribute) + kAttribute.size(), length);
            text.replace(text.find(request.reference), length, current);
        }
        return text;
    }

private:
    std::map<std::wstring, std::wstring> m_current;
};

// Runs the work in a new apartment, and serves the caller's meanwhile.
double RunElsewhere(const std::function<double()>& work)
{
    // Still empty after the join if the work gave no result, which is how its failure is noticed
    // on this thread.
    std::optional<double> time;
    CThread([&] { time = work(); }).Join();
    Require(time.has_value(), "A bare loop failed.");
    return *time;
}

void Replay(const std::vector<Request>& requests, IFdtCommunication& channel, IFdtCommunicationEvents* events,
            CSink& sink)
{
    CReferences references;
    std::wstring response;
    for (const Request& request : requests) {
        const CBstr text = ToBstr(references.Renew(request, response));
        VARIANT_BOOL accepted = VARIANT_FALSE;
        CheckResult(request.service == L"ConnectRequest"
                        ? channel.ConnectRequest(events, ToBstr(kInvokeId), ToBstr(kH1Protocol), text, &accepted)
                        : channel.TransactionRequest(ToBstr(kInvokeId), text, &accepted));
        // The next request has to wait for this response: it may carry the reference that the next
        // one needs, and the sink keeps just one text.
        response = sink.AwaitResponse();
        Require(response.find(L"CommunicationError") == response.npos, "The channel refused a request.");
    }
}

} // namespace

double TimeBareRequests(CSimulatedChannel& channel, const std::vector<Request>& requests)
{
    const CGlobalInterface<IFdtCommunication> sharedChannel(&channel);
    return RunElsewhere([&] {
        const auto sink = MakeComObject<CSink>();
        const CGlobalInterface<IFdtCommunicationEvents> sharedSink(sink.get());
        // The clock runs on the innermost thread, so starting the threads and creating the sink
        // are not counted. The sink is passed twice: as a shared interface for the channel to
        // call, and as the object itself to wait on.
        return RunElsewhere(
            [&] { return Time([&] { Replay(requests, *sharedChannel.Get(), sharedSink.Get(), *sink); }); });
    });
}

double TimeEmptyCalls(int count)
{
    const auto sink = MakeComObject<CSink>();
    const CGlobalInterface<IFdtCommunicationEvents> sharedSink(sink.get());
    return RunElsewhere([&] {
        // Fetched before the clock starts, so that the time is that of the calls.
        const auto proxy = sharedSink.Get();
        return Time([&] {
            for (int i = 0; i < count; ++i)
                CheckResult(proxy->OnAbort(nullptr));
        });
    });
}
