#include "device/methods/VoltageLimitsMethod.h"

#include "device/description/Identifiers.h"

#include <algorithm>

namespace {

constexpr double kSmallestGap = 1.0;

// The steps of the dialogue, in the order of their prompts.
constexpr int kFirstEntries = 2;
constexpr int kMenusPerRecord = 2;
constexpr int kPairMenus = 2;

// A menu about a conflict offers to enter the first limit again, the second, or both.
constexpr int32_t kCorrectFirst = 1;
constexpr int32_t kCorrectBoth = 3;

int FirstPairMenu(std::span<const ParameterId> records)
{
    return kFirstEntries + kMenusPerRecord * static_cast<int>(records.size());
}

} // namespace

CVoltageLimitsMethod::CVoltageLimitsMethod(CMethodEnvironment& environment, uint32_t id, std::wstring_view name,
                                           std::wstring_view keyStem, Dialogue dialogue)
    : CFFMethodPatch(environment, id, name, keyStem), m_dialogue(std::move(dialogue))
{
    for (const ParameterId record : m_dialogue.records)
        m_ids.insert(m_ids.end(), {record.WithMember(Limit::kHigh), record.WithMember(Limit::kLow)});
    for (const ParameterId record : m_dialogue.records)
        m_ids.insert(m_ids.end(), {record.WithMember(Limit::kHighHigh), record.WithMember(Limit::kLowLow)});
}

void CVoltageLimitsMethod::TakeLimitsInForce()
{
    m_inForce.clear();
    for (const ParameterId record : m_dialogue.records) {
        const auto limit = [&](uint32_t member) {
            return Working<CFloatParameter>(record.WithMember(member)).GetValue();
        };
        m_inForce.push_back(
            {record, limit(Limit::kHighHigh), limit(Limit::kHigh), limit(Limit::kLow), limit(Limit::kLowLow)});
    }
}

VoltageLimits CVoltageLimitsMethod::AskForLimits(CFloatParameter& high, CFloatParameter& low)
{
    const auto enter = [&](int step) { Enter(Prompt(step), PromptNumber(step), m_ids); };
    const int firstCorrection = FirstPairMenu(m_dialogue.records) + kPairMenus;
    VoltageLimits limits{m_inForce.front().low, m_inForce.front().high};

    enter(0);
    enter(1);
    for (;;) {
        // An entry of zero keeps the limit in force or, after a conflict, the last proposal.
        if (high.GetValue() == 0)
            high.SetValue(limits.high);
        if (low.GetValue() == 0)
            low.SetValue(limits.low);
        limits = {low.GetValue(), high.GetValue()};
        StoreLimits(limits);

        const std::optional<int> menu = FindConflict(limits);
        if (!menu)
            return limits;
        const int32_t answer = Choose(Prompt(*menu), PromptNumber(*menu), m_ids);
        if (answer >= kCorrectFirst && answer <= kCorrectBoth)
            enter(firstCorrection + answer - kCorrectFirst);
        if (answer == kCorrectBoth)
            enter(firstCorrection + kCorrectBoth);
    }
}

// The step of the menu about the first conflict.
std::optional<int> CVoltageLimitsMethod::FindConflict(VoltageLimits limits) const
{
    std::vector<bool> conflicts;
    for (const LimitsInForce& record : m_inForce)
        conflicts.push_back(limits.high > record.highHigh);
    for (const LimitsInForce& record : m_inForce)
        conflicts.push_back(limits.low < record.lowLow);
    conflicts.push_back(limits.low > limits.high);
    conflicts.push_back(double{limits.high} - double{limits.low} < kSmallestGap);

    const auto first = std::find(conflicts.begin(), conflicts.end(), true);
    if (first == conflicts.end())
        return std::nullopt;
    return kFirstEntries + static_cast<int>(first - conflicts.begin());
}

std::wstring CVoltageLimitsMethod::Prompt(int step) const
{
    const bool expanded = m_dialogue.expandsAllPrompts || step < FirstPairMenu(m_dialogue.records);
    return expanded ? ExpandedText(PromptNumber(step), m_ids) : Text(PromptNumber(step));
}

void CVoltageLimitsMethod::StoreLimits(VoltageLimits limits)
{
    for (const ParameterId record : m_dialogue.records) {
        Working<CFloatParameter>(record.WithMember(Limit::kHigh)).SetValue(limits.high);
        Working<CFloatParameter>(record.WithMember(Limit::kLow)).SetValue(limits.low);
    }
}

void CVoltageLimitsMethod::SendLimitsInSafeOrder(VoltageLimits limits)
{
    const auto send = [&](ParameterId record, uint32_t first, uint32_t second) {
        GetLibrary().SendValue(record.WithMember(first));
        GetLibrary().SendValue(record.WithMember(second));
    };
    for (const LimitsInForce& record : m_inForce) {
        if (record.low > limits.high)
            send(record.id, Limit::kLow, Limit::kHigh);
    }
    for (const LimitsInForce& record : m_inForce) {
        if (record.high < limits.low)
            send(record.id, Limit::kHigh, Limit::kLow);
    }
}
