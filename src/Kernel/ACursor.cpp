/*
 * Supplies the defaults of a cursor that runs nothing: it has no columns and no error texts, and
 * its operations return fixed codes.
 */
#include "Kernel/ACursor.h"

ACursor::~ACursor() = default;

void ACursor::Instantiate(AConnection*, QString*, int) {}

int ACursor::open(AConnection*, QString*) {
    return 1;
}

int ACursor::close() {
    return 1;
}

int ACursor::bindPlaceHolder(AConnection*, QString*) {
    return 1;
}

int ACursor::describeSelect(AConnection*, QString*) {
    return 1;
}

int ACursor::countFields(AConnection*) {
    return 0;
}

void ACursor::getFieldInfo(int, QString*, int*) {}

int ACursor::execute() {
    return 1;
}

int ACursor::fetch() {
    return 1;
}

void ACursor::display_error() {}

QString* ACursor::GetErrorCode() {
    return nullptr;
}

QString* ACursor::GetErrorText() {
    return nullptr;
}

// With either pointer null nothing is copied, and the return is still 0; the table argument is
// ignored.
int ACursor::MakeSQLStatementUpdateable(AConnection*, QString* result, QString* statement, int*) {
    if (result && statement)
        *result = *statement;
    return 0;
}
