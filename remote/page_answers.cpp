/*
 * Turns a parsed request into the exact bytes to send back, without touching a socket itself.
 * AnswerRequest checks the method, then the host and body fields, and hands "/ws" to Upgrade; what
 * is left is looked up among the files that PageFiles loaded when it was built. Files, redirects
 * and refusals go through Response, which adds the shared header fields, while a successful
 * upgrade writes its own head. The caller gets a PageAnswer, whose kind tells an upgrade from a
 * plain answer.
 */
#include "remote/page_answers.h"

#include <QFile>
#include <utility>
#include <vector>

#include "remote/websocket_frames.h"

namespace pelunda {

const char* const kPageContentPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
    "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

namespace {

using Fields = std::vector<std::pair<QByteArray, QByteArray>>;

// A status missing from the switch is sent as 400, which matches the reason set beforehand, so
// number and phrase agree.
QByteArray StatusLine(int status) {
    const char* reason = "Bad Request";
    switch (status) {
        case 101:
            reason = "Switching Protocols";
            break;
        case 200:
            reason = "OK";
            break;
        case 307:
            reason = "Temporary Redirect";
            break;
        case 403:
            reason = "Forbidden";
            break;
        case 404:
            reason = "Not Found";
            break;
        case 405:
            reason = "Method Not Allowed";
            break;
        case 408:
            reason = "Request Timeout";
            break;
        case 413:
            reason = "Content Too Large";
            break;
        case 414:
            reason = "URI Too Long";
            break;
        case 426:
            reason = "Upgrade Required";
            break;
        case 431:
            reason = "Request Header Fields Too Large";
            break;
        case 505:
            reason = "HTTP Version Not Supported";
            break;
        default:
            status = 400;
            break;
    }
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
}

// A response that closes its connection, with the page's policy; `body` left out for HEAD.
PageAnswer Response(int status, const Fields& fields, const QByteArray& type,
                    const QByteArray& body, bool withBody = true) {
    QByteArray bytes = StatusLine(status);
    // The length is the body's even when the body is then left out, so HEAD reports the size that
    // GET would send.
    const Fields common = {
        {"Content-Type", type},
        {"Content-Length", QByteArray::number(body.size())},
        {"Content-Security-Policy", kPageContentPolicy},
        {"X-Content-Type-Options", "nosniff"},
        {"Referrer-Policy", "no-referrer"},
        {"Cache-Control", "no-store"},
        {"Connection", "close"},
    };
    // The lists are written one after the other and never merged, so a field passed by a caller
    // must not be one of the common ones.
    for (const Fields* list : {&common, &fields}) {
        for (const auto& [name, value] : *list)
            bytes += name + ": " + value + "\r\n";
    }
    bytes += "\r\n";
    if (withBody)
        bytes += body;
    return PageAnswer{PageAnswer::Kind::Answer, status, bytes};
}

// The body is the status line without its first nine characters, "HTTP/1.1 ", so a 404 reads "404
// Not Found" and a line end.
PageAnswer Refusal(int status, const Fields& fields = {}, bool withBody = true) {
    return Response(status, fields, "text/plain; charset=utf-8", StatusLine(status).mid(9),
                    withBody);
}

// Whether a comma-separated field holds `token`, in any case.
bool HasToken(const QByteArray& field, QByteArrayView token) {
    // Browsers may send "keep-alive, Upgrade" in Connection, so each part is trimmed and compared
    // alone instead of matching the whole field.
    for (const QByteArray& part : field.split(',')) {
        if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// True for a number of one to `most` digits no greater than `limit`. The digit count is checked
// first, which keeps the sum from overflowing: five digits reach 99999 at most.
bool IsDecimal(QByteArrayView text, int most, int limit) {
    if (text.isEmpty() || text.size() > most)
        return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return value <= limit;
}

// AnswerRequest lets only GET and HEAD come this far, so once the method is checked the request is
// a GET and the later refusals can carry their body.
PageAnswer Upgrade(const HttpRequest& request) {
    if (request.method != "GET")
        return Refusal(405, {{"Allow", "GET"}}, request.method != "HEAD");
    if (!HasToken(request.Field("upgrade"), "websocket") ||
        !HasToken(request.Field("connection"), "upgrade"))
        return Refusal(426, {{"Upgrade", "websocket"}});
    if (request.Field("sec-websocket-version") != "13")
        return Refusal(426, {{"Sec-WebSocket-Version", "13"}});
    const QByteArray key = request.Field("sec-websocket-key");
    if (!websocket::ValidKey(key))
        return Refusal(400);
    // The page's own origin, at an address: no other site's page, and no name pointed here.
    const QByteArray host = request.Field("host");
    if (!HostByAddress(host) ||
        request.Field("origin").compare("http://" + host, Qt::CaseInsensitive) != 0)
        return Refusal(403);
    // Built without Response, since its "Connection: close" and Content-Length do not fit a
    // connection that stays open for WebSocket frames.
    const QByteArray bytes = StatusLine(101) +
                             "Upgrade: websocket\r\n"
                             "Connection: Upgrade\r\n"
                             "Sec-WebSocket-Accept: " +
                             websocket::AcceptKey(key) + "\r\n\r\n";
    return PageAnswer{PageAnswer::Kind::Upgrade, 101, bytes};
}

}  // namespace

PageFiles::PageFiles() {
    const struct {
        const char* path;
        const char* resource;
        const char* type;
    } files[] = {
        {"/", ":/remote/index.html", "text/html; charset=utf-8"},
        {"/page.js", ":/remote/page.js", "text/javascript; charset=utf-8"},
        {"/page.css", ":/remote/page.css", "text/css; charset=utf-8"},
    };
    // A resource that does not open is left out of the table, so its path is answered with 404.
    for (const auto& file : files) {
        QFile resource(QString::fromLatin1(file.resource));
        if (resource.open(QIODevice::ReadOnly))
            files_.insert(file.path, File{file.type, resource.readAll()});
    }
}

// The pointer leads into files_, which only the constructor fills; it must not outlive this
// object.
const PageFiles::File* PageFiles::Find(const QByteArray& path) const {
    const auto it = files_.constFind(path);
    return it == files_.constEnd() ? nullptr : &*it;
}

bool HostByAddress(QByteArrayView host) {
    const qsizetype colon = host.lastIndexOf(':');
    const QByteArrayView name = colon < 0 ? host : host.first(colon);
    if (colon >= 0 && !IsDecimal(host.sliced(colon + 1), 5, 65535))
        return false;
    if (name.compare("localhost", Qt::CaseInsensitive) == 0)
        return true;
    int parts = 0;
    // Splitting keeps empty parts, so "1..2.3" fails on its second one, and the count of four
    // turns away short forms such as "10.1".
    for (const QByteArray& part : name.toByteArray().split('.')) {
        if (!IsDecimal(part, 3, 255))
            return false;
        ++parts;
    }
    return parts == 4;
}

PageAnswer AnswerRequest(const HttpRequest& request, const PageFiles& files,
                         const QString& reached) {
    const bool head = request.method == "HEAD";
    if (request.method != "GET" && !head)
        return Refusal(405, {{"Allow", "GET, HEAD"}});
    // HTTP/1.1 names its host; the page's requests carry no body, and none is read.
    if ((request.minorVersion == 1 && !request.Has("host")) || request.Has("transfer-encoding"))
        return Refusal(400, {}, !head);
    // The text must be exactly "0"; a field sent twice arrives joined as "0, 0" and is refused
    // too.
    if (request.Has("content-length") && request.Field("content-length") != "0")
        return Refusal(413, {}, !head);
    // Taken before the redirect below, so a WebSocket asked for under a name gets its 403 from
    // Upgrade and not a 307.
    if (request.path == "/ws")
        return Upgrade(request);
    const PageFiles::File* file = files.Find(request.path);
    // Looked up before the redirect, so a Location only ever carries a path found in the table; an
    // unknown path is a 404 under any host.
    if (file == nullptr)
        return Refusal(404, {}, !head);
    // An HTTP/1.0 request may come without a Host and is then served directly. The path has lost
    // its query, so the Location has none either.
    if (request.Has("host") && !HostByAddress(request.Field("host"))) {
        // Opened under a name: sent on to the address that reached the program.
        const QByteArray there = reached.toLatin1() + request.path;
        return Response(307, {{"Location", there}}, "text/plain; charset=utf-8", there + '\n',
                        !head);
    }
    return Response(200, {}, file->type, file->body, !head);
}

// No request is at hand to tell HEAD from GET, so the body is always included.
PageAnswer RefusalAnswer(int status) {
    return Refusal(status);
}

}  // namespace pelunda
