#include "platform/com/Module.h"
#include "tests/system/Fixtures.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Each build leaves a data set in build/exchange and opens all that it finds there. `./dev test x86` runs this as
// 64-bit, as 32-bit and as 64-bit again.
TEST_F(OnlineDtm, DataSetsPassBetweenTheBuilds)
{
    client->TakeOverDeviceValues();
    ASSERT_EQ(client->Edit(kSegment1VoltageHigh, L"30.5"), L"");
    ASSERT_EQ(client->Apply(), L"Success");
    const DataSet own = frame.Save();

    const fs::path folder = (fs::path(ModulePath()).parent_path() / L"../../exchange").lexically_normal();
    fs::create_directories(folder);
    std::ofstream(folder / (sizeof(void*) == 4 ? L"x86.bin" : L"x64.bin"), std::ios::binary)
        .write(reinterpret_cast<const char*>(own.data()), static_cast<std::streamsize>(own.size()));

    for (const fs::path& file : fs::directory_iterator(folder)) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream stream(file, std::ios::binary);
        CFrame other;
        other.Open(DataSet(std::istreambuf_iterator<char>(stream), {}));

        const auto value = [&](uint32_t parameterId) {
            LONG category = 0;
            CBstr description;
            ComPtr<IParameterAccess>(other.Dtm())
                ->GetParameterDescription(1, parameterId, &category, description.Out());
            return Parse(description.Text()).Root().Attribute(L"value");
        };
        EXPECT_EQ(value(kSegment1VoltageHigh), L"30.50");
        EXPECT_EQ(value(0x11100000), L"17.60"); // the voltage of segment 5
        EXPECT_EQ(other.Events().Of(L"OnErrorMessage"), Texts());
        other.Release();
    }
}

} // namespace
