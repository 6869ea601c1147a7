// What depends on the edition and is therefore missing from the module's tables. The Strale edition has field
// diagnostics in its resource block, which move the objects behind them, and a manual mode. For start-up.
#pragma once

#include <string>

class CFFViewService;
class ICommandBasedCommunication;
class IVirtualMemory;

void AddResourceBlockCommands(ICommandBasedCommunication& communication, const std::wstring& vfdTag, bool strale);
void AddResourceBlockViews(CFFViewService& service, const std::wstring& vfdTag, bool strale);
// Completes the actual mode of the nine transducer blocks.
void AddActualModeEntries(IVirtualMemory& memory, bool strale);
