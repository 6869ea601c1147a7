// Reads and writes parameters by choosing the command that transfers them, and reports every failure. A protocol
// derives from it, supplies the data converters and runs the commands. Called on the worker.
#pragma once

#include "model/commands/CommandAssembler.h"
#include "model/commands/CommandSelector.h"
#include "model/commands/ICommandBasedCommunication.h"
#include "model/commands/ICommunication.h"

#include <source_location>
#include <string_view>

class CBaseException;
class IDtmContext;
class IOperations;
enum class EParameterAction;
struct CBaseLibraryInterfaces;

class CCommunicationService : public ICommunication, public ICommandBasedCommunication
{
public:
    bool ReadParameter(ParameterId id) override;
    bool WriteParameter(ParameterId id, bool rereadDependents) override;
    bool HandleCommunicationRequest(const CommunicationRequest& request) override;
    ICommunicationOptimizer* GetCommunicationOptimizer() override { return m_optimizer.get(); }
    void SetCommunicationOptimizer(std::unique_ptr<ICommunicationOptimizer> optimizer) override;

    CCommandAssembler& GetCommandAssembler() override;
    CCommandSelector& GetCommandSelector() override { return m_selector; }
    CCommandIdentifier GetReadCommandIdentifier(ParameterId id) override;
    CCommandIdentifier GetWriteCommandIdentifier(ParameterId id) override;

    // Where the protocol finds its way to the bus.
    virtual void SetLibraryInterfaces(CBaseLibraryInterfaces& interfaces) = 0;
    // Without a method layer no parameter actions run.
    void SetOperations(IOperations* operations) { m_operations = operations; }

protected:
    CCommunicationService(IParameters& parameters, IDtmContext& dtm, ICommonServices& services);

    IParameters& GetParameters() const { return m_parameters; }
    IDtmContext& GetDtm() const { return m_dtm; }
    ICommonServices& GetCommonServices() const { return m_services; }
    // For the derived constructor.
    void SetCommandAssembler(std::unique_ptr<CCommandAssembler> assembler) { m_assembler = std::move(assembler); }

    // Tells the user interfaces of a change.
    void SetIsCommunicating(bool communicating);
    void ResetCommunicationOptimizer();
    // The end of a command that failed: logs the error, tells the user, stops communicating and raises a new error.
    [[noreturn]] void SignalSyncronizerCommunicationError(const CBaseException& error);

    // Run the actions of the parameters in the command's first transaction; the first that fails raises an error.
    void ExecutePossiblePreReadActions(const CCommand& command);
    void ExecutePostReadActions(const CCommand& command);
    void ExecutePreWriteActions(const CCommand& command);
    void ExecutePostWriteActions(const CCommand& command);

private:
    void ExecuteActions(const CCommand& command, EParameterAction when);
    bool ExecuteAction(ParameterId id, EParameterAction when);
    bool IsReadable(ParameterId id);
    void RereadDependents(const CPrimitiveParameter& parameter);
    [[noreturn]] void FailTransfer(ParameterId id, std::wstring_view messageKey,
                                   std::source_location where = std::source_location::current());

    IParameters& m_parameters;
    IDtmContext& m_dtm;
    ICommonServices& m_services;
    CCommandSelector m_selector;
    std::unique_ptr<CCommandAssembler> m_assembler;
    std::unique_ptr<ICommunicationOptimizer> m_optimizer;
    IOperations* m_operations = nullptr;
    bool m_communicating = false;
};
