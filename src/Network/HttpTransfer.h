#pragma once

#include "Network/HttpDownload.h"

// The network module's download over Qt Network (what HttpDownload::Get hands the work to).
namespace HttpTransfer {

HttpDownload::Result Get(const QUrl& url, const HttpDownload::Sink& sink, int timeoutSeconds,
                         const HttpDownload::StopRequest& stop);

} // namespace HttpTransfer
