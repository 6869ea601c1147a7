// Measures the installed DTM through COM, as a frame meets it.
//
//     bench [SUBJECT]    all subjects, or one of those below
#include "bench/Figure.h"
#include "bench/Measurements.h"
#include "platform/threads/Apartment.h"

#include <algorithm>
#include <cstdio>

namespace {

// Start-up is first: memory that the others have freed would hide what a DTM takes.
constexpr std::pair<std::string_view, void (*)()> kSubjects[] = {
    {"start-up", MeasureStartUp},
    {"upload", MeasureFastUpload},
    {"slow-upload", MeasureSlowUpload},
    {"files", MeasureFiles},
};

void Measure(std::string_view subject)
{
    Require(subject.empty() || std::ranges::count(kSubjects, subject, [](const auto& each) { return each.first; }),
            "The subjects are start-up, upload, slow-upload and files.");
    const CApartment apartment(EApartment::Ole);
    PrintHeading();
    for (const auto& [name, measure] : kSubjects) {
        if (subject.empty() || subject == name)
            measure();
    }
}

} // namespace

int main(int count, char** arguments)
{
    try {
        Measure(count > 1 ? arguments[1] : "");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    } catch (const _com_error& error) {
        std::fprintf(stderr, "A COM call failed with 0x%08lX.\n", static_cast<unsigned long>(error.Error()));
    }
    return EXIT_FAILURE;
}
