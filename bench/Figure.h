// A measured figure beside its floor: what the platform alone takes, measured in turn with it, so that their ratio
// means the same on any machine.
#pragma once

#include <chrono>
#include <string>
#include <vector>

// In milliseconds.
double Time(const auto& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Figure
{
    std::string work;
    // The highest ratio of the two medians that is good enough.
    double target = 0;
    std::vector<double> times;
    std::vector<double> floors;
};

void PrintHeading();
void Print(const Figure& figure);
void PrintSize(const std::string& subject, double megabytes, double target);
