/*
 * Settles which rounds of a test this process runs, and runs them. The constructor takes the range
 * from DTM_ROUNDS if it is set; otherwise it scales the count and hands all but the last batch to
 * child processes, which get their range through that same variable. Run then goes through the
 * remaining rounds, each with a generator seeded from the seed and the round's number.
 */
#include "tests/system/faults/Rounds.h"

#include "base/text/StringUtilities.h"
#include "platform/com/ComPtr.h"
#include "platform/threads/Handle.h"

#include <gtest/gtest.h>

namespace {

unsigned Setting(const char* name, unsigned otherwise)
{
    const char* const text = std::getenv(name);
    return text && *text ? std::stoul(text) : otherwise;
}

void RunInAnotherProcess(size_t first, size_t last)
{
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // The filter follows this process's own arguments, so it overrides one that is already among
    // them.
    std::wstring command = std::wstring(GetCommandLineW()) + L" --gtest_filter=" +
                           CStringUtilities::FromAnsi(std::string(test.test_suite_name()) + '.' + test.name());
    const std::string range = std::to_string(first) + '-' + std::to_string(last);

    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    // The child inherits the variable at its creation. If it stayed set, later Rounds in this
    // process would take it for their own range.
    SetEnvironmentVariableA("DTM_ROUNDS", range.c_str());
    const bool running =
        CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started);
    SetEnvironmentVariableA("DTM_ROUNDS", nullptr);
    ASSERT_TRUE(running);

    const UniqueHandle process(started.hProcess), thread(started.hThread);
    // Stays a failure if the exit code cannot be read.
    DWORD exitCode = EXIT_FAILURE;
    WaitForSingleObject(process.get(), INFINITE);
    GetExitCodeProcess(process.get(), &exitCode);
    EXPECT_EQ(exitCode, 0u) << "in the rounds " << range;
}

} // namespace

Round::Round(unsigned seed, size_t number)
    : number(number), name("seed " + std::to_string(seed) + ", round " + std::to_string(number))
{
    std::seed_seq sequence{seed, static_cast<unsigned>(number)};
    m_random.seed(sequence);
}

void Round::Announce(const std::string& what) const
{
    std::printf("%s: %s\n", name.c_str(), what.c_str());
    std::fflush(stdout);
}

std::vector<Share> Shares(size_t parts)
{
    std::vector<Share> shares;
    while (shares.size() < parts)
        shares.push_back({shares.size(), parts});
    return shares;
}

Rounds::Rounds(size_t count, size_t perProcess)
{
    if (const char* const range = std::getenv("DTM_ROUNDS")) {
        m_first = std::stoul(range);
        // Both ends are included: "17-17" gives 17 and 18, one round. Without a dash, npos + 1
        // wraps to 0 and the single number serves as both ends.
        m_end = std::stoul(std::string(range).substr(std::string_view(range).find('-') + 1)) + 1;
        return;
    }
    m_end = std::max<size_t>(1, count * Setting("DTM_ROUNDS_PERCENT", 100) / 100);
    // With 100 rounds and 40 per process, children run 0-39 and 40-79, and this process keeps
    // 80-99.
    for (; m_end - m_first > perProcess && !testing::Test::HasFailure(); m_first += perProcess)
        RunInAnotherProcess(m_first, m_first + perProcess - 1);
}

Rounds::Rounds(size_t count, Share share) : Rounds(count)
{
    const size_t length = m_end - m_first;
    // The end is set first because it needs the unmoved m_first. Ten rounds in three parts become
    // 0-2, 3-5 and 6-9.
    m_end = m_first + length * (share.part + 1) / share.parts;
    m_first += length * share.part / share.parts;
}

void Rounds::Run(const std::function<void(Round&)>& body) const
{
    for (size_t number = m_first; number < m_end && !testing::Test::HasFailure(); ++number) {
        Round round(Setting("DTM_SEED", 1), number);
        SCOPED_TRACE(round.name);
        try {
            body(round);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        } catch (const _com_error& error) {
            // _com_error does not derive from std::exception, so it needs a handler of its own.
            ADD_FAILURE() << "A COM call failed with " << std::hex << error.Error();
        }
    }
}
