// Gives the model's generic transfer services their lists: the upload gets all that the pages show, with limits and
// alarm words, and the download the limits. For start-up; an error is logged and ends the lists where they are.
#pragma once

#include "model/parameters/Initializer.h"

class CKWZDataModel;

class CKWZCommunicationServiceInitializer final : public CCommunicationServiceInitializerBase
{
public:
    CKWZCommunicationServiceInitializer(const CKWZDataModel& pages, CUploadService& upload, CDownloadService& download)
        : CCommunicationServiceInitializerBase(upload, download), m_pages(pages)
    {}

    void Initialize() override;

private:
    void RegisterGroup(unsigned uiBlock, unsigned device);

    const CKWZDataModel& m_pages;
};
