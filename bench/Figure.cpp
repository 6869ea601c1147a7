/*
 * Prints the result table row by row, and marks a row as missed when its value is above the
 * target.
 */
#include "bench/Figure.h"

#include <algorithm>
#include <cstdio>

namespace {

// Works on a copy, so the caller's order stays. An even count gives the upper middle value: 1, 2,
// 3, 4 yields 3. An empty list throws.
double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

void EndRow(bool reached)
{
    // puts ends the line even when the text is empty.
    std::puts(reached ? "" : "  missed");
    std::fflush(stdout);
}

} // namespace

void PrintHeading()
{
    std::printf("%-46s %11s %11s %7s %7s\n", "work", "median", "floor", "ratio", "target");
}

void Print(const Figure& figure)
{
    const double time = Median(figure.times);
    const double floor = Median(figure.floors);
    std::printf("%-46s %8.1f ms %8.1f ms %7.3f %7.2f", figure.work.c_str(), time, floor, time / floor, figure.target);
    EndRow(time / floor <= figure.target);
}

void PrintSize(const std::string& subject, double megabytes, double target)
{
    std::printf("%-46s %8.1f MB %19s %4.0f MB", subject.c_str(), megabytes, "", target);
    EndRow(megabytes <= target);
}
