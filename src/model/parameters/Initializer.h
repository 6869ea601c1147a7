// The bases of the classes that fill a device model from its description, one for each kind of table.
// They only borrow what they are given, and run on the thread that builds the model or the memory.
#pragma once

#include <functional>

class CCommandAssembler;
class CCommandSelector;
class CDownloadService;
class CMethodEnvironment;
class CUploadService;
class ICommonServices;
class IOperations;
class IVirtualMemory;

class IInitializer
{
public:
    virtual ~IInitializer() = default;

    virtual void Initialize() = 0;
};

// Runs the filling of a table. Half a table would shift the stored values or lose commands, so an
// error is logged and thrown on as a CBaseException from the given method.
void RunTableInitializer(const wchar_t* method, const std::function<void()>& fill);

class CParameterInitializerBase : public IInitializer
{
public:
    CParameterInitializerBase(IVirtualMemory& memory, ICommonServices* services, IOperations* operations)
        : m_memory(memory), m_services(services), m_operations(operations)
    {}

protected:
    IVirtualMemory& m_memory;
    ICommonServices* m_services;
    IOperations* m_operations;
};

// A device's parameter table under the guard of RunTableInitializer.
template <class ParameterInitializer>
class CParameterInitializerCustom final : public ParameterInitializer
{
public:
    using ParameterInitializer::ParameterInitializer;

    void Initialize() override
    {
        RunTableInitializer(L"CParameterInitializerCustom::Initialize()",
                            [this] { ParameterInitializer::Initialize(); });
    }
};

class CCommandInitializerBase : public IInitializer
{
public:
    CCommandInitializerBase(CCommandAssembler& assembler, CCommandSelector& selector)
        : m_assembler(assembler), m_selector(selector)
    {}

protected:
    CCommandAssembler& m_assembler;
    CCommandSelector& m_selector;
};

class CCommunicationServiceInitializerBase : public IInitializer
{
public:
    CCommunicationServiceInitializerBase(CUploadService& upload, CDownloadService& download)
        : m_upload(upload), m_download(download)
    {}

protected:
    CUploadService& m_upload;
    CDownloadService& m_download;
};

class CMethodInitializerBase : public IInitializer
{
public:
    explicit CMethodInitializerBase(CMethodEnvironment& environment) : m_environment(environment) {}

protected:
    CMethodEnvironment& m_environment;
};
