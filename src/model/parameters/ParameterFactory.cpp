#include "model/parameters/ParameterFactory.h"

#include "model/parameters/CommonServices.h"

using enum EValueType;

template <class Parameter>
Parameter* CParameterFactory::Named(Parameter* parameter, CSharedText name)
{
    if (parameter && m_services)
        m_services->GetLookupService().AddName(parameter->GetIdentifier(), name);
    return parameter;
}

CNumericParameter* CParameterFactory::CreateNumeric(ParameterId id, CSharedText name, EValueType type,
                                                    CNumericOptions options)
{
    static const CSharedText unsignedFormat = L"%u";
    static const CSharedText signedFormat = L"%d";

    CNumericParameter* parameter = nullptr;
    switch (type) {
    case EUInt8:
        parameter = Add<CUInt8Parameter>(id, name);
        break;
    case EUInt16:
        parameter = Add<CUInt16Parameter>(id, name);
        break;
    case EUInt24:
        parameter = Add<CUInt24Parameter>(id, name);
        break;
    case EUInt32:
        parameter = Add<CUInt32Parameter>(id, name);
        break;
    case EInt8:
        parameter = Add<CInt8Parameter>(id, name);
        break;
    case EInt16:
        parameter = Add<CInt16Parameter>(id, name);
        break;
    case EInt24:
        parameter = Add<CInt24Parameter>(id, name);
        break;
    case EInt32:
        parameter = Add<CInt32Parameter>(id, name);
        break;
    case EFloat:
        parameter = Add<CFloatParameter>(id, name);
        break;
    case EDouble:
        parameter = Add<CDoubleParameter>(id, name);
        break;
    default:
        break;
    }
    if (!parameter)
        return nullptr;

    if (const EValueFamily family = GetValueFamily(type); family != EValueFamily::Floating)
        options.format = family == EValueFamily::Signed ? signedFormat : unsignedFormat;
    parameter->SetOptions(options);
    return name.IsEmpty() ? parameter : Named(parameter, name);
}

CNumericParameter* CParameterFactory::CreateNumericParameter(ParameterId id, CSharedText name, EValueType type)
{
    return CreateNumeric(id, name, type, {});
}

CNumericParameter* CParameterFactory::CreateNumericParameterWithRange(ParameterId id, CSharedText name, EValueType type,
                                                                      double lower, double upper)
{
    return CreateNumeric(id, name, type, {.ranges = {{lower, upper}}});
}

CNumericParameter* CParameterFactory::CreateNumericParameterWithFactor(ParameterId id, CSharedText name,
                                                                       EValueType type, double lower, double upper,
                                                                       double factor)
{
    return CreateNumeric(id, name, type, {.ranges = {{lower, upper}}, .factor = factor});
}

CNumericParameter* CParameterFactory::CreateNumericParameterWithOptions(ParameterId id, CSharedText name,
                                                                        EValueType type, double lower, double upper,
                                                                        double factor, double defaultValue)
{
    CNumericParameter* parameter =
        CreateNumeric(id, name, type, {.ranges = {{lower, upper}}, .factor = factor, .defaultValue = defaultValue});
    if (parameter)
        parameter->ApplyDefaultValue();
    return parameter;
}

CEnumParameter* CParameterFactory::CreateEnumParameter(ParameterId id, CSharedText name, EValueType type)
{
    switch (type) {
    case EEnum8:
        return Named(Add<CEnum8Parameter>(id, name), name);
    case EEnum16:
        return Named(Add<CEnum16Parameter>(id, name), name);
    case EEnum24:
        return Named(Add<CEnum24Parameter>(id, name), name);
    case EEnum32:
        return Named(Add<CEnum32Parameter>(id, name), name);
    default:
        return nullptr;
    }
}

CBitEnumParameter* CParameterFactory::CreateBitEnumParameter(ParameterId id, CSharedText name, EValueType type)
{
    switch (type) {
    case EBitEnum8:
        return Named(Add<CBitEnum8Parameter>(id, name), name);
    case EBitEnum16:
        return Named(Add<CBitEnum16Parameter>(id, name), name);
    case EBitEnum24:
        return Named(Add<CBitEnum24Parameter>(id, name), name);
    case EBitEnum32:
        return Named(Add<CBitEnum32Parameter>(id, name), name);
    default:
        return nullptr;
    }
}

// A new string or time is all zeros, which is its default already.
CStringParameter* CParameterFactory::CreateStringParameter(ParameterId id, CSharedText name, EValueType type,
                                                           uint32_t length)
{
    switch (type) {
    case EPackedAscii:
        return Named(Add<CStringPackedAsciiParameter>(id, name, length), name);
    case EAscii:
        return Named(Add<CStringAsciiParameter>(id, name, length), name);
    case EBitString:
        return Named(Add<CStringBitStringParameter>(id, name, length), name);
    case EOctetString:
        return Named(Add<COctetStringParameter>(id, name, length), name);
    default:
        return nullptr;
    }
}

CTimeParameter* CParameterFactory::CreateTimeParameter(ParameterId id, CSharedText name, ETimeMode mode)
{
    return Named(Add<CTimeParameter>(id, name, mode), name);
}
