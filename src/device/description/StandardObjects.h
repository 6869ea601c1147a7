// The objects that more than one kind of block has, for the block tables to take in.
#pragma once

#include "device/description/ParameterRow.h"

// A standard fieldbus parameter: the keys of ST_REV are st_rev_label and st_rev_help.
ParameterRow StandardRow(std::wstring name, DataType type, ERowAccess access);

// The block record and the indexes 1 to 6, with which every block begins.
BlockTable BlockHeader(ObjectRow::Index blockRecord, ParameterRow actualMode);
// The header and the indexes 7 to 13.
BlockTable TransducerHeader(ObjectRow::Index blockRecord);

ObjectRow UpdateEvent(ObjectRow::Index index);
ObjectRow Alarm(ObjectRow::Index index, std::wstring name, ParameterRow value);
ObjectRow BlockAlarm(ObjectRow::Index index);

// STEM_HIGH_HIGH_LIMIT and STEM_HIGH_LIMIT; AllLimits adds STEM_LOW_LIMIT and STEM_LOW_LOW_LIMIT.
std::vector<ParameterRow> HighLimits(const std::wstring& stem, DataType type);
std::vector<ParameterRow> AllLimits(const std::wstring& stem, DataType type);

// A word whose one bit starts an action or asks for one.
ParameterRow TriggerWord(std::wstring name, ERowAccess access);
