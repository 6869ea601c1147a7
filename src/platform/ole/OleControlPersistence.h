// The part of COleControl that saves and loads its extent: width and height in HIMETRIC, 32 bits each.
#pragma once

#include "platform/ole/OleControlState.h"

class COleControlPersistence : public IPersistStreamInit, public IPersistStorage, protected virtual COleControlState
{
public:
    STDMETHODIMP GetClassID(CLSID* id) override { return Answer(id, m_class.id); }
    STDMETHODIMP IsDirty() override { return S_FALSE; }

    // IPersistStreamInit
    STDMETHODIMP InitNew() override { return S_OK; }
    STDMETHODIMP Load(IStream* stream) override;
    STDMETHODIMP Save(IStream* stream, BOOL) override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override { return Answer(size, {.QuadPart = sizeof m_extent}); }

    // IPersistStorage
    STDMETHODIMP InitNew(IStorage*) override { return S_OK; }
    STDMETHODIMP Load(IStorage* storage) override;
    STDMETHODIMP Save(IStorage* storage, BOOL) override;
    STDMETHODIMP SaveCompleted(IStorage*) override { return S_OK; }
    STDMETHODIMP HandsOffStorage() override { return S_OK; }
};
