// What the upload and download services work with. All of it outlives them.
#pragma once

class IAuditService;
class ICommonServices;
class ICommunication;
class IDtmContext;
class IIdentificationService;
class IParameters;

struct CUpDownLoadEnvironment
{
    ICommunication& communication;
    IParameters& parameters;
    ICommonServices& services;
    IDtmContext& dtm;
    IIdentificationService& identification;
    IAuditService& audit;
};
