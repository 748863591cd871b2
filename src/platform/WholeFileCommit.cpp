#include "platform/WholeFileCommit.h"

#include <QSaveFile>

bool CommitWholeFile(QSaveFile& file) {
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
