// Runs a test's body again and again, each round with random numbers that depend only on the seed and the round.
//
//     DTM_SEED            another seed than 1
//     DTM_ROUNDS_PERCENT  more or fewer rounds than the test names
//     DTM_ROUNDS          only these rounds, such as "17-17"
#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

class Round
{
public:
    Round(unsigned seed, size_t number);

    const size_t number;

    size_t Below(size_t limit) { return m_random() % limit; }
    const auto& OneOf(const auto& table) { return table[Below(std::size(table))]; }
    // The rounds go through the table in turn.
    const auto& TurnIn(const auto& table) const { return table[number % std::size(table)]; }
    // Prints at once what the round is about to do, so that a crash or a hang leaves it as the last line.
    void Announce(const std::string& what) const;

    const std::string name;

private:
    std::mt19937 m_random;
};

// One of several equal parts of the rounds. A long test takes it as its parameter, so that the parts run side by side.
struct Share
{
    size_t part;
    size_t parts;
};

std::vector<Share> Shares(size_t parts);

class Rounds
{
public:
    // Wine 8 hangs for good when the 62nd apartment of a process marshals an object, ended ones counted, and each DTM
    // that is given a channel has such an apartment. Tests that make one in every round pass this limit.
    static constexpr size_t kWithChannelPerProcess = 40;

    // Rounds beyond `perProcess` are run first, by further processes that execute the current test.
    explicit Rounds(size_t count, size_t perProcess = SIZE_MAX);
    Rounds(size_t count, Share share);

    // Stops after the first round that fails. An exception is a failure.
    void Run(const std::function<void(Round&)>& body) const;

private:
    size_t m_first = 0;
    size_t m_end = 0;
};
