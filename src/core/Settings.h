// What XML\DTMSettings.xml says. Each DTM reads it once, on the frame's thread.
#pragma once

#include <chrono>
#include <string>

struct Settings
{
    // Reading stops at the first thing that is wrong, without a word, as there is no log yet. The rest keeps its
    // default.
    static Settings Read(const std::wstring& path);

    // The document for CLogger::Configure. The log goes below the user's application data, whose folder this creates.
    std::wstring MakeLoggerConfiguration() const;

    std::wstring logLevel;
    std::wstring logFileName;
    std::wstring truncateLog;
    std::chrono::milliseconds cyclicReadInterval{10'000};
    std::wstring exportStyleSheet;
    std::chrono::milliseconds connectTimeout{30'000};
    std::chrono::milliseconds transactionTimeout{30'000};
    std::chrono::milliseconds disconnectTimeout{30'000};
    bool dispatchMessagesOnWait = false;
};
