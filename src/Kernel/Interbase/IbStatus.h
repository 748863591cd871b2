#pragma once

#include <QString>
#include <array>
#include <ibase.h>

// The client library's error vector, one per connection and one per cursor.
using IbStatusVector = std::array<ISC_STATUS, ISC_STATUS_LENGTH>;

// True when the vector holds an error.
bool IbHasError(const ISC_STATUS* status);

// Every message of the vector, the first alone and each further one after "\n: ". The text grows
// with the messages; no message is cut by a buffer of the text's own.
QString IbStatusText(const ISC_STATUS* status);
