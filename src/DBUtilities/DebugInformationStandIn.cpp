#include "DBUtilities/DebugInformationStandIn.h"

int DebugInformationStandIn::PrepareDebugInformation(AOracleConnection*, ATreeElement*, QObject*) {
    return 1;
}
