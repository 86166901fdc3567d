#pragma once
// The head of an HTTP request as the remote's server reads it: the request line and the header
// fields. Everything on the port is outside input, so the reader takes only what a browser sends
// for the page (origin-form targets, HTTP/1.0 or 1.1, plain header fields) within the limits
// below, and names the status that refuses anything else. The page's requests carry no body.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

namespace pelunda {

// A head longer than this is refused (431) before its end is seen.
inline constexpr qsizetype kHttpHeadLimit = 8192;
inline constexpr qsizetype kHttpTargetLimit = 1024;  // longer: 414
inline constexpr int kHttpFieldLimit = 64;           // more fields: 431

struct HttpRequest {
    QByteArray method;  // as sent: "GET", "HEAD", "POST", ...
    QByteArray path;    // the target up to its query
    int minorVersion = 1;
    // By lower-cased name; a field sent more than once, joined with ", " (Host refused so).
    QHash<QByteArray, QByteArray> fields;

    QByteArray Field(const char* name) const { return fields.value(QByteArray(name)); }
    bool Has(const char* name) const { return fields.contains(QByteArray(name)); }
};

struct HttpHead {
    enum class State {
        Incomplete,  // no fault yet, and not all of it has come
        Complete,
        Refused
    };
    State state = State::Incomplete;
    int status = 0;        // Refused: 400, 414, 431 or 505
    qsizetype length = 0;  // Complete: its bytes, the empty line included
    HttpRequest request;
};

// The head at the start of `bytes`. A fault in a line already whole is refused at once, without
// waiting for the rest.
HttpHead ReadHttpHead(QByteArrayView bytes);

}  // namespace pelunda
