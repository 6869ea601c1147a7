// The device's VFDs with their blocks and views. It is filled at start-up; views are read and written on the worker.
// Naming a VFD, block or view that was not added raises ElementNotFound; adding one twice changes nothing.
#pragma once

#include "model/ff/FFVFD.h"
#include "model/parameters/Initializer.h"

class CFFViewService
{
public:
    explicit CFFViewService(ICommandBasedCommunication& communication) : m_commands(communication) {}
    CFFViewService(const CFFViewService&) = delete;
    CFFViewService& operator=(const CFFViewService&) = delete;

    void AddVFD(std::wstring_view vfdTag);
    void AddBlock(std::wstring_view vfdTag, uint16_t blockIndex, uint16_t firstViewIndex);
    // Add the views of a block in ascending order, each with all its parameters before the next.
    void AddView(std::wstring_view vfdTag, uint16_t blockIndex, uint16_t viewId, std::wstring_view name);
    void AddViewParameter(std::wstring_view vfdTag, uint16_t blockIndex, uint16_t viewId, ParameterId id);

    CFFVFD& GetVFD(std::wstring_view vfdTag);
    CFFView& GetView(std::wstring_view vfdTag, uint16_t blockIndex, uint16_t viewId);

    // False when the device refused one of the view's objects.
    bool ReadView(std::wstring_view vfdTag, uint16_t blockIndex, uint16_t viewId);
    bool WriteView(std::wstring_view vfdTag, uint16_t blockIndex, uint16_t viewId,
                   const CFFView::ParameterHandler& confirmed = {});
    // Reads the first view that was added under the name, if there is one.
    bool ReadViewByName(std::wstring_view name);

private:
    CFFViewCommands m_commands;
    std::map<std::wstring, CFFVFD, std::less<>> m_vfds;
    std::map<std::wstring, CFFView*, std::less<>> m_viewsByName;
};

// The base of the class that declares a device's views.
class CFFViewServiceInitializerBase : public IInitializer
{
public:
    CFFViewServiceInitializerBase(CFFViewService& views, std::wstring vfdTag)
        : m_views(views), m_vfdTag(std::move(vfdTag))
    {}

protected:
    CFFViewService& m_views;
    std::wstring m_vfdTag;
};
