#pragma once
// What the platform tells the program about its windows, written to a file for the real-window
// tests: on Wayland a client cannot ask where its windows are, only follow what the compositor
// said (the output a surface entered, its configured size and states, the keyboard focus).
// Started only when PELUNDA_WINDOW_REPORT names the file.
//
// The file is rewritten whole (through a rename) every 200 ms:
//   platform wayland
//   screen NAME X Y WIDTH HEIGHT [primary]                     one line for each screen
//   focus OBJECTNAME                                           or "-" when no window has it
//   window OBJECTNAME screen=NAME size=WxH states=S parent=OBJECTNAME modal=0|1 title=TITLE
// for every visible top-level window, S a comma list of fullscreen, maximized, minimized or
// "normal". While a file named as the report with ".grab" added exists, each visible window's
// own picture is written beside it as OBJECTNAME.png, and the request file is removed.

#include <QObject>
#include <QString>

class QTimer;

namespace pelunda {

class WindowReport : public QObject {
  public:
    explicit WindowReport(QString path);

    // The file named by PELUNDA_WINDOW_REPORT, or an empty path when the variable is not set.
    static QString RequestedPath();

  private:
    void Write();
    void GrabWhenAsked();

    QString path_;
    QTimer* timer_;
};

}  // namespace pelunda
