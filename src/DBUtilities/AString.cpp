#include "DBUtilities/AString.h"

int AString::FindLast(const QString& text) const {
    if (text.size() > size())
        return -1;
    for (qsizetype start = size() - text.size(); start >= 0; --start) {
        if (QStringView(*this).sliced(start, text.size()) == text)
            return int(start);
    }
    return -1;
}
