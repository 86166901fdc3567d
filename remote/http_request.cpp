#include "remote/http_request.h"

#include <algorithm>

namespace pelunda {

namespace {

constexpr qsizetype kMethodLimit = 16;
// The longest request line that may still come whole within the limits.
constexpr qsizetype kRequestLineLimit = kMethodLimit + 1 + kHttpTargetLimit + 1 + 8;

bool IsTokenChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool IsToken(QByteArrayView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), IsTokenChar);
}

// A field's value: visible characters, spaces and tabs, and bytes above ASCII; no controls.
bool IsFieldValue(QByteArrayView text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == '\t' || (byte >= 0x20 && byte != 0x7f);
    });
}

QByteArrayView Trimmed(QByteArrayView text) {
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// 0 when the line is a request line this server reads; else the status that refuses it.
int ReadRequestLine(QByteArrayView line, HttpRequest& request) {
    const qsizetype first = line.indexOf(' ');
    const qsizetype last = line.lastIndexOf(' ');
    if (first <= 0 || last == first)
        return 400;
    const QByteArrayView method = line.first(first);
    const QByteArrayView target = line.sliced(first + 1, last - first - 1);
    const QByteArrayView version = line.sliced(last + 1);
    if (method.size() > kMethodLimit || !IsToken(method))
        return 400;
    if (target.size() > kHttpTargetLimit)
        return 414;
    if (target.isEmpty() || target.front() != '/')
        return 400;
    for (char c : target) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7f)
            return 400;
    }
    if (version == "HTTP/1.1" || version == "HTTP/1.0") {
        request.minorVersion = version.back() - '0';
    } else if (version.size() == 8 && version.startsWith("HTTP/") && IsDigit(version[5]) &&
               version[6] == '.' && IsDigit(version[7])) {
        return 505;
    } else {
        return 400;
    }
    request.method = method.toByteArray();
    const qsizetype query = target.indexOf('?');
    request.path = (query < 0 ? target : target.first(query)).toByteArray();
    return 0;
}

// 0 when the line is a header field this server reads; else the status that refuses it.
int ReadField(QByteArrayView line, HttpRequest& request) {
    const qsizetype colon = line.indexOf(':');
    // No name, a space before the colon, or a line folded onto the one before: refused.
    if (colon <= 0 || !IsToken(line.first(colon)))
        return 400;
    const QByteArrayView value = Trimmed(line.sliced(colon + 1));
    if (!IsFieldValue(value))
        return 400;
    if (request.fields.size() >= kHttpFieldLimit)
        return 431;
    const QByteArray name = line.first(colon).toByteArray().toLower();
    const auto it = request.fields.find(name);
    if (it == request.fields.end()) {
        request.fields.insert(name, value.toByteArray());
        return 0;
    }
    // Two hosts would leave open which one the origin is checked against.
    if (name == "host")
        return 400;
    *it += ", ";
    *it += value;
    return 0;
}

HttpHead Refused(int status) {
    HttpHead head;
    head.state = HttpHead::State::Refused;
    head.status = status;
    return head;
}

}  // namespace

HttpHead ReadHttpHead(QByteArrayView bytes) {
    const QByteArrayView view = bytes.first(std::min(bytes.size(), kHttpHeadLimit));
    HttpHead head;
    qsizetype at = 0;
    for (bool requestLine = true;; requestLine = false) {
        const qsizetype end = view.indexOf("\r\n", at);
        if (end < 0) {
            // The line still coming: too long already, or the head cut at its limit.
            if (requestLine && view.size() - at > kRequestLineLimit)
                return Refused(414);
            return bytes.size() >= kHttpHeadLimit ? Refused(431) : head;
        }
        const QByteArrayView line = view.sliced(at, end - at);
        at = end + 2;
        if (line.contains('\r') || line.contains('\n'))
            return Refused(400);
        if (line.isEmpty()) {
            if (requestLine)
                return Refused(400);
            head.state = HttpHead::State::Complete;
            head.length = at;
            return head;
        }
        const int status =
            requestLine ? ReadRequestLine(line, head.request) : ReadField(line, head.request);
        if (status != 0)
            return Refused(status);
    }
}

}  // namespace pelunda
