/*
 * Tests when audit events reach the DTM. An event is either sent at once, which needs a started
 * service and an open transaction, or cached until CommitCachedEvents. The fake DTM records the
 * calls in order, and the captured log shows which events were lost. The last test caches and
 * commits on several threads at once.
 */
#include "model/services/AuditService.h"
#include "tests/support/ModelFixture.h"

#include <thread>

namespace {

class Audit : public ModelFixture
{
protected:
    CAuditService audit{dtm, services};
};

TEST_F(Audit, CachedEventsWaitForACommitInsideATransaction)
{
    audit.LogAuditEvent(L"dropped", true);
    audit.DiscardCachedEvents();
    audit.LogAuditEvent(L"first", true);
    audit.StartService();
    audit.LogAuditEvent(L"second", true);

    EXPECT_TRUE(audit.StartTransaction());
    // Sent directly, so it overtakes the two cached events, which wait for the commit. The second
    // commit finds the cache empty and sends nothing.
    audit.LogStandardAuditEvent(L"at once");
    audit.CommitCachedEvents();
    audit.CommitCachedEvents();
    EXPECT_TRUE(audit.EndTransaction());
    EXPECT_EQ(dtm.Calls(), (Texts{L"AuditTrailTransaction 1", L"AuditTrailEvent at once", L"AuditTrailEvent first",
                                  L"AuditTrailEvent second", L"AuditTrailTransaction 0"}));
    EXPECT_EQ(log.Messages(), Texts{});
}

TEST_F(Audit, WithoutServiceOrTransactionEventsAreLoggedAndLost)
{
    EXPECT_FALSE(audit.StartTransaction());
    audit.LogAuditEvent(L"too early", false);
    audit.StartService();
    dtm.grantsAuditTrail = false;
    EXPECT_FALSE(audit.StartTransaction());
    audit.LogAuditEvent(L"refused", false);
    audit.LogAuditEvent(L"cached", true);
    // The service runs but no transaction is open: the cached event is discarded and logged, so
    // the later commit has nothing to send.
    audit.CommitCachedEvents();

    dtm.grantsAuditTrail = true;
    audit.StartTransaction();
    audit.CommitCachedEvents();
    // The refused request counts as a call too, hence two entries; the attempt before StartService
    // did not reach the DTM.
    EXPECT_EQ(dtm.Calls(), (Texts{L"AuditTrailTransaction 1", L"AuditTrailTransaction 1"}));
    EXPECT_EQ(log.Messages(),
              (Texts{L"Fail to log audit trail event: service not started yet.", L"Fail to log audit event.",
                     L"Fail to commit cached audit trail event: service not started yet. They are discarded."}));
}

// Values are edited on the controls' threads while the worker applies the edits before them.
TEST_F(Audit, EventsCachedOnSeveralThreadsDuringCommitsAreEachSentOnce)
{
    constexpr int kEvents = 2000;
    audit.StartService();
    ASSERT_TRUE(audit.StartTransaction());
    {
        const std::jthread worker([&](const std::stop_token& stop) {
            while (!stop.stop_requested())
                audit.CommitCachedEvents();
        });
        // Declared after the worker and so destroyed first: the controls are joined while the
        // worker still commits, and only then is the worker stopped.
        std::vector<std::jthread> controls;
        for (const wchar_t* control : {L"a", L"b", L"c"})
            controls.emplace_back([&, control] {
                for (int event = 0; event < kEvents; ++event)
                    audit.LogAuditEvent(control, true);
            });
    }
    // Sends what was cached after the worker's last commit.
    audit.CommitCachedEvents();

    // The order between threads is open, so the calls are counted: a lost event gives fewer than
    // 2000, one sent twice gives more.
    std::map<std::wstring, int> sent;
    for (const std::wstring& call : dtm.Calls())
        ++sent[call];
    EXPECT_EQ(sent, (std::map<std::wstring, int>{{L"AuditTrailEvent a", kEvents},
                                                 {L"AuditTrailEvent b", kEvents},
                                                 {L"AuditTrailEvent c", kEvents},
                                                 {L"AuditTrailTransaction 1", 1}}));
}

} // namespace
