#pragma once
// What the remote's server answers to a request: the page's three files (GET, or HEAD with the
// same head and no body), the upgrade of "/ws" to the page's WebSocket, or the status that
// refuses the request. Every answer but the upgrade closes its connection.
//
// The page works under any address the program is reached at: an IPv4 address (the one shown,
// 127.0.0.1, a forwarded one) or "localhost". A request under a name (the machine's, or one
// pointed at it from elsewhere) is sent on to the address the phone reached the program at;
// under a name the WebSocket is refused, and so is one whose Origin is not the page's own at the
// same address, so another site the phone has open cannot drive the game through it.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include "remote/http_request.h"

namespace pelunda {

// The page's files, read once from the program's resources.
class PageFiles {
  public:
    struct File {
        QByteArray type;
        QByteArray body;
    };
    PageFiles();
    const File* Find(const QByteArray& path) const;

  private:
    QHash<QByteArray, File> files_;
};

struct PageAnswer {
    enum class Kind { Answer, Upgrade };
    Kind kind = Kind::Answer;
    int status = 0;
    QByteArray bytes;  // the whole response; of an upgrade, its head
};

// The page's policy: its own script, style and server, nothing else.
extern const char* const kPageContentPolicy;

// Whether a Host names the program by address: an IPv4 address or "localhost", a port or none.
bool HostByAddress(QByteArrayView host);

// `reached` is where the phone reached the program: "http://ADDRESS:PORT".
PageAnswer AnswerRequest(const HttpRequest& request, const PageFiles& files,
                         const QString& reached);
// A request refused before it was whole (400, 414, 431, 505) or not whole in time (408).
PageAnswer RefusalAnswer(int status);

}  // namespace pelunda
