// A method that gives one or more voltage limit records the same HIGH and LOW limit. It runs on the worker.
#pragma once

#include "device/methods/FFMethodPatch.h"

struct VoltageLimits
{
    float low;
    float high;
};

class CVoltageLimitsMethod : public CFFMethodPatch
{
protected:
    // The prompts have every second number from the first on: two entries; a menu for each record's HIGH_HIGH limit,
    // one for each LOW_LOW limit, one for inverted and one for close limits; then the entries for the menus' answers
    // 1, 2 and (two of them) 3. They can name each record's HIGH and LOW, and behind those each HIGH_HIGH and LOW_LOW.
    struct Dialogue
    {
        std::vector<ParameterId> records;
        int firstPrompt;
        // Otherwise only the first entries and the menus about a record's limit are expanded.
        bool expandsAllPrompts;
    };

    CVoltageLimitsMethod(CMethodEnvironment& environment, uint32_t id, std::wstring_view name,
                         std::wstring_view keyStem, Dialogue dialogue);

    // Keeps the records' limits as the working copy has them, before any proposal is stored there. The checks and the
    // order of the sends use these for the rest of the run, whatever the frame's thread does to the model meanwhile.
    void TakeLimitsInForce();
    // Asks until the two variables hold limits that fit all records, and leaves those in the working copy.
    VoltageLimits AskForLimits(CFloatParameter& high, CFloatParameter& low);
    void StoreLimits(VoltageLimits limits);
    // Where the new range lies wholly beside the one in force, sends the two limits in the order that never leaves the
    // module with HIGH below LOW.
    void SendLimitsInSafeOrder(VoltageLimits limits);

private:
    struct LimitsInForce
    {
        ParameterId id;
        float highHigh;
        float high;
        float low;
        float lowLow;
    };

    std::optional<int> FindConflict(VoltageLimits limits) const;
    std::wstring Prompt(int step) const;
    int PromptNumber(int step) const { return m_dialogue.firstPrompt + 2 * step; }

    Dialogue m_dialogue;
    std::vector<ParameterId> m_ids;
    // Of this run, one for each record.
    std::vector<LimitsInForce> m_inForce;
};
