#include "Network/HttpDownload.h"

#include "Network/NetworkModule.h"

HttpDownload::Result HttpDownload::Get(const QUrl& url, const Sink& sink, int timeoutSeconds,
                                       const StopRequest& stop) {
    return NetworkModule::Calls().download(url, sink, timeoutSeconds, stop);
}
