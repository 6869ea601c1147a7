#include "model/services/PersistenceService.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/ModelFixture.h"

namespace {

struct Note : IPersistence
{
    void LoadFromXML(std::wstring_view stored) override { text = stored; }
    std::wstring WriteToXML() override { return text.empty() ? throw std::bad_alloc() : text; }
    bool IsDirty() const override { return false; }
    void ClearDirty() override {}

    std::wstring text;
};

class Persistence : public ModelFixture
{
protected:
    static std::wstring Stored(const std::wstring& version, const std::wstring& data)
    {
        return L"<DeviceModel version='" + version + L"'>" + data + L"</DeviceModel>";
    }

    CPersistenceService service{services, parameters, dtm};
};

TEST_F(Persistence, SavesAppliedValuesOfBothMemoriesAndRestoresThem)
{
    Set(online, kCount, L"171");
    EXPECT_FALSE(service.IsDirty());
    Set(offline, kTag, L"ABCD");
    offline.CommitEdit();
    Set(offline, kCount, L"5");
    EXPECT_TRUE(service.IsDirty());

    const std::wstring saved = service.WriteToXML();
    EXPECT_EQ(Select(saved, L"/DeviceModel[@version='1']/*"),
              (Texts{L"AB000000000000000000000000", L"00000000000000000041424344", L""}));

    Set(online, kCount, L"1");
    Set(offline, kTag, L"WXYZ");
    offline.CommitEdit();
    service.LoadFromXML(saved);
    EXPECT_EQ((Texts{Get(online, kCount), Get(offline, kCount), Get(offline, kTag)}), (Texts{L"171", L"0", L"ABCD"}));
    EXPECT_FALSE(offline.IsModified());
    EXPECT_FALSE(service.IsDirty());
    EXPECT_EQ(dtm.Errors(), Texts{});
}

TEST_F(Persistence, EditAppliedDuringASaveIsNotTakenAsSaved)
{
    Set(offline, kCount, L"5");
    service.WriteToXML();
    offline.CommitEdit();
    service.ClearDirty();
    EXPECT_TRUE(service.IsDirty());

    service.WriteToXML();
    service.ClearDirty();
    EXPECT_FALSE(service.IsDirty());
}

TEST_F(Persistence, ShortDataDoesNotApplyAnEditBehindItsEnd)
{
    Set(offline, kMode, L"1");
    service.LoadFromXML(Stored(L"1", L"<OnlineData/><OfflineData>0700</OfflineData>"));
    EXPECT_EQ((Texts{Get(offline, kCount), Get(offline, kMode)}), (Texts{L"7", L"0"}));
}

TEST_F(Persistence, DataOfAnotherLengthNeverResizesAMemory)
{
    Set(online, kTag, L"ABCD");
    service.LoadFromXML(
        Stored(L"1", L"<OnlineData>0a00</OnlineData><OfflineData>" + std::wstring(100, L'1') + L"</OfflineData>"));
    service.LoadFromXML(Stored(L"1", L"<OnlineData/><OfflineData/>"));
    EXPECT_EQ(Select(service.WriteToXML(), L"//OnlineData | //OfflineData"),
              (Texts{L"0A000000000000000041424344", std::wstring(26, L'1')}));
}

TEST_F(Persistence, DamagedDataIsReportedOnceAndChangesNothing)
{
    const std::wstring good = L"<OnlineData>0700</OnlineData>";
    const wchar_t* loading = L"##PERSISTENCE_SERVICE_ERROR_LOADING_DATA";
    const std::pair<std::wstring, const wchar_t*> cases[] = {
        {Stored(L"2", good + L"<OfflineData/>"), L"##PERSISTENCE_SERVICE_ERROR_DATA_VERSION_MISMATCH"},
        {Stored(L"1x", good + L"<OfflineData/>"), loading},
        {Stored(L"1", good), loading},
        {Stored(L"1", good + L"<OfflineData>070</OfflineData>"), loading},
        {Stored(L"1", good + L"<OfflineData>07 000</OfflineData>"), loading},
        {L"<Other/>", loading},
        {L"", loading},
    };
    for (const auto& [text, error] : cases) {
        dtm.Forget();
        service.LoadFromXML(text);
        EXPECT_EQ(dtm.Errors(), Texts{error}) << text;
        EXPECT_EQ(Get(online, kCount), L"0") << text;
    }
}

TEST_F(Persistence, AdditionalObjectsTravelAlongAndTheirFailureFailsTheSave)
{
    Note note, late;
    service.AddAdditionalData(&note, L"version");
    service.AddAdditionalData(&late, L"version");
    EXPECT_NE(ERROR_OF(service.WriteToXML()), 0);
    EXPECT_EQ(dtm.Errors(), Texts{L"##PERSISTENCE_SERVICE_ERROR_SAVING_DATA"});

    note.text = L"<Note a=\"&amp;\">\n</Note>";
    const std::wstring saved = service.WriteToXML();
    note.text.clear();
    service.LoadFromXML(saved);
    EXPECT_EQ(note.text, L"<Note a=\"&amp;\">\n</Note>");
}

} // namespace
