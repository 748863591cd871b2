#include "platform/CoreFiles.h"

#include <QtGlobal>
#include <sys/prctl.h>

void RefuseCoreFilesUnlessAsked() {
    if (qEnvironmentVariable("KORVANE_CORE_FILES") != QLatin1String("1"))
        prctl(PR_SET_DUMPABLE, 0);
}
