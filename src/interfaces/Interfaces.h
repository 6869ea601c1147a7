// The FDT interfaces, the private interfaces between the DTM and its user interfaces, and their type libraries.
#pragma once

#include "interfaces/TypeLibrary.h"

#include <ole2.h>

#include <Fdt100.h>
#include <Holmira.h>
#include <KWZT563ZInterfaces.h>
#include <Vestoria.h>

inline constexpr TypeLibrary kFdtLibrary{&LIBID_Fdt100, 1, 20100};
inline constexpr TypeLibrary kHolmiraLibrary{&LIBID_HOLMIRA_01Lib};
inline constexpr TypeLibrary kVestoriaLibrary{&LIBID_VESTORIALib};
inline constexpr TypeLibrary kDtmAccessLibrary{&LIBID_KWZT563ZInterfacesLib};
