#pragma once

#include <QByteArray>
#include <QUrl>
#include <functional>

// One GET of a tutorial server's file, waited for in a local event loop so that the windows
// repaint and Escape is noticed while it runs. It succeeds only with status 200 and the whole
// body (its announced length, when the server gives one), and fails when the body contains the
// text "404 NOT FOUND" in any case, as a server sends its error page with status 200. Redirects
// are not followed, certificate errors are never ignored.
class HttpDownload {
public:
    enum class Result { Ok, Failed, Stopped };
    // Takes the body as it arrives; false stops the download as failed.
    using Sink = std::function<bool(const QByteArray& data)>;
    // Asked while the transfer runs; true stops it.
    using StopRequest = std::function<bool()>;

    static Result Get(const QUrl& url, const Sink& sink, int timeoutSeconds, const StopRequest& stop);
};
