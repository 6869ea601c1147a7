/*
 * Builds the value, label key and help key of each enumeration entry. Most lists take their values
 * from the position of a key, through Values or Bits, so inserting or reordering keys changes what
 * the later ones stand for. Lists with gaps or composed keys add their entries one by one. Each
 * call builds a new list that belongs to the caller.
 */
#include "device/description/EntryLists.h"

#include "base/text/Format.h"
#include "device/description/Identifiers.h"

namespace {

// The order serves two encodings: position n is bit 1 << n in BlockErrorBits and the plain value n
// in SubCodes. So subcode_maint_soon, at position 6, is 0x40 in the one and 6 in the other.
std::vector<EntryKeys> BlockErrorKeys()
{
    return {L"subcode_other",         L"subcode_block_config", L"subcode_link_config", L"subcode_simulation",
            L"subcode_override",      L"subcode_fault_state",  L"subcode_maint_soon",  L"subcode_input_fail",
            L"subcode_output_fail",   L"subcode_mem_fail",     L"subcode_lost_static", L"subcode_lost_nv",
            L"subcode_readback_fail", L"subcode_maint_now",    L"subcode_power_up",    L"subcode_out_of_service"};
}

CPossibleEnumValue Entry(uint32_t value, std::wstring_view labelKey)
{
    return {value, labelKey, HelpKeyOf(labelKey)};
}

} // namespace

std::wstring HelpKeyOf(std::wstring_view labelKey)
{
    constexpr std::wstring_view kEnding = L"_label";
    // Only an ending is cut off: press_cal_label gives press_cal_help, while other has nothing to
    // remove and gives other_help.
    if (labelKey.ends_with(kEnding))
        labelKey.remove_suffix(kEnding.size());
    return std::wstring(labelKey) + L"_help";
}

EntryList Values(const std::vector<EntryKeys>& keys, uint32_t first)
{
    EntryList list;
    for (const EntryKeys& entry : keys)
        list.emplace_back(first++, entry.label, entry.help);
    return list;
}

EntryList Bits(const std::vector<EntryKeys>& keys)
{
    EntryList list = Values(keys);
    // Values has numbered the entries from 0, and that number becomes the shift. A list must
    // therefore stay within 32 keys, the width of the value.
    for (CPossibleEnumValue& entry : list)
        entry.value = 1u << entry.value;
    return list;
}

EntryList ModeBits()
{
    return {Entry(ModeBit::kAutomatic, L"mode_automatic"), Entry(ModeBit::kOutOfService, L"mode_out_of_service")};
}

EntryList PermittedModeBits()
{
    return {Entry(ModeBit::kAutomatic, L"permitted_automatic"),
            Entry(ModeBit::kOutOfService, L"permitted_out_of_service")};
}

EntryList BlockErrorBits()
{
    return Bits(BlockErrorKeys());
}

EntryList SubCodes()
{
    return Values(BlockErrorKeys());
}

EntryList AcknowledgementStates()
{
    return Values({L"uninitialized", L"acknowledged", L"unacknowledged"});
}

EntryList UpdateStates()
{
    return Values({L"uninitialized", L"update_reported", L"update_not_reported"});
}

EntryList AlarmStates()
{
    return Values({L"uninitialized", L"alarm_state_1", L"alarm_state_2", L"alarm_state_3", L"alarm_state_4"});
}

EntryList DiscreteStates()
{
    constexpr uint32_t kLastState = 16;
    EntryList list = Values({L"discrete_state_0", L"discrete_state_1"});
    // States 2 to 16 have composed labels and share one help key, so the list ends with 17
    // entries.
    for (uint32_t state = 2; state <= kLastState; ++state)
        list.emplace_back(state, Format(L"discrete_state_%u", state), L"no_help_available");
    return list;
}

EntryList TransducerTypes()
{
    constexpr uint32_t kFirstType = 100;
    constexpr uint32_t kOtherType = 65535;
    EntryList list = Values({L"press_cal_label", L"temp_cal_label", L"d_temp_cal_label", L"radar_cal_label",
                             L"flow_cal_label", L"bas_p_valve_label", L"adv_p_valve_label", L"disc_valve_label"},
                            kFirstType);
    // The eight types before it take 100 to 107; this value lies outside the run and needs its own
    // entry.
    list.push_back(Entry(kOtherType, L"other"));
    return list;
}

EntryList TransducerErrors()
{
    constexpr uint32_t kFirstError = 16;
    // The values run from 16 to 25. The last two keys are given as pairs because their help key is
    // the label key itself, which the one-argument form would turn into a _help key.
    return Values({L"unspec_err_label", L"gen_err_label", L"cal_err_label", L"config_err_label", L"elec_fail_label",
                   L"mech_fail_label", L"io_fail_label", L"data_integ_err_label",
                   EntryKeys(L"software_err_label", L"software_err_label"),
                   EntryKeys(L"algorithm_err_label", L"algorithm_err_label")},
                  kFirstError);
}

// A status byte holds the quality in bits 7 and 6, the sub-status in bits 5 to 2 and the limits in bits 1 and 0.
EntryList StatusValues()
{
    struct Quality
    {
        uint32_t firstValue;
        const wchar_t* word;
        std::vector<const wchar_t*> subStatuses;
    };
    // The position of a sub-status is its number, so a new one belongs at the end of its list. A
    // quality has room for 16 of them before it would run into the next one's values.
    const Quality qualities[] = {
        {0x00, L"bad", {L"non", L"config", L"connect", L"device", L"sensor", L"comm_last", L"comm_no_val", L"oos"}},
        {0x40, L"uncertain", {L"non", L"last", L"subst", L"init", L"snsr", L"rng", L"sub"}},
        {0x80,
         L"good_noncas",
         {L"non", L"blk_alm", L"adv_alm", L"crit_alm", L"unack_blk_alm", L"unack_adv_alm", L"unack_crit_alm"}},
        {0xC0,
         L"good_cas",
         {L"non", L"init_ack", L"init_req", L"not_invited", L"not_selected", L"do_not_select", L"loc_override",
          L"fs_act", L"init_fs"}},
    };

    EntryList list;
    for (const Quality& quality : qualities) {
        // Counting up once per limit fills bits 1 and 0 first and then carries into the
        // sub-status. For bad, sensor (position 4) and high_ltd (position 2) give 4 * 4 + 2 =
        // 0x12, with the key status_bad_sensor_high_ltd.
        uint32_t value = quality.firstValue;
        for (const wchar_t* subStatus : quality.subStatuses)
            for (const wchar_t* limits : {L"not_ltd", L"low_ltd", L"high_ltd", L"const"})
                list.push_back(Entry(value++, Format(L"status_%s_%s_%s", quality.word, subStatus, limits)));
    }
    return list;
}
