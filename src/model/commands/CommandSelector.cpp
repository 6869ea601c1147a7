#include "model/commands/CommandSelector.h"

#include "base/errors/BaseException.h"
#include "base/language/LanguageSupport.h"
#include "base/text/Format.h"
#include "model/parameters/CommonServices.h"

void CCommandSelector::AddCommandForParameter(ParameterId id, CCommandIdentifier command, ECommandAccess access)
{
    (access == ECommandAccess::Read ? m_readCommands : m_writeCommands).try_emplace(id, command);
}

CCommandIdentifier CCommandSelector::GetCommandIdentifierForParameter(ParameterId id, ECommandAccess access) const
{
    const bool read = access == ECommandAccess::Read;
    const Commands& commands = read ? m_readCommands : m_writeCommands;
    if (const auto found = commands.find(id); found != commands.end())
        return found->second;

    m_services.GetLogger().LogError(
        Format(L"No command to %s parameter with ID %d", read ? L"read" : L"write", id.value));
    throw CBaseException(
        TranslateText(read ? L"COMMAND_SELECTOR_NO_COMMAND_READ" : L"COMMAND_SELECTOR_NO_COMMAND_WRITE"));
}
