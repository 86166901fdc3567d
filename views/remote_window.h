#pragma once
// The console's remote window: where a phone finds the page (a QR code and the address for each
// of the machine's networks), what to try when it cannot, the phone that asks to become a remote
// (its name and the address it asks from, how many more wait) with the host's answer, which can
// block the address, and the phones allowed, each of which the host can remove; a line when
// someone crowds the port. A window of its own beside the console, never modal: the game goes on
// while a request waits.

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace pelunda {

class Pairing;

class RemoteWindow : public QWidget {
    Q_OBJECT

  public:
    RemoteWindow(Pairing& pairing, QWidget* console);

    void ShowAddresses(const QStringList& addresses, bool on);
    // Connections refused for want of room over the last ten seconds; 0 hides the line.
    void ShowCrowding(int refused);

  signals:
    void turnOffRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void ShowRequest();
    void ShowPhones();
    void ShowTexts();  // the window's own texts, in the interface's language

    Pairing& pairing_;
    QVBoxLayout* addresses_ = nullptr;
    QLabel* hint_ = nullptr;
    QLabel* open_ = nullptr;
    QLabel* phonesHeading_ = nullptr;
    QPushButton* off_ = nullptr;
    QWidget* request_ = nullptr;
    QLabel* requestText_ = nullptr;
    QPushButton* allow_ = nullptr;
    QPushButton* refuse_ = nullptr;
    QPushButton* block_ = nullptr;
    QLabel* waitingCount_ = nullptr;
    QLabel* blocked_ = nullptr;
    QLabel* crowded_ = nullptr;
    int crowding_ = 0;
    QVBoxLayout* phones_ = nullptr;
    QLabel* noPhones_ = nullptr;
};

}  // namespace pelunda
