/*
 * Shows the host the state of a Pairing object and passes the host's answers back to it. The
 * constructor builds every fixed widget once; after that, Pairing's change signals lead to
 * ShowRequest and ShowPhones, which read the current state afresh instead of taking it from the
 * signal. ShowAddresses and ShowCrowding are different: their data is handed in by the caller. The
 * buttons call Pairing directly, except the one for turning off, which only emits
 * turnOffRequested. Texts without data are set in ShowTexts, while those built around a name or a
 * number are set again by the method that shows them.
 */
#include "views/remote_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "remote/pairing.h"
#include "remote/qr_code.h"
#include "widgets/retranslation.h"

namespace pelunda {

namespace {

constexpr int kQrModulePixels = 6;

// The label belongs to the parent, not to the layout it is later put in, so taking it out of a
// layout does not delete it.
QLabel* Text(const QString& text, int pointSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    label->setWordWrap(true);
    // Phones name themselves: their names are shown as typed, never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Empties a layout but keeps the layout itself, so that rows can be added again. Rows are nested
// layouts, hence the recursion: their widgets are children of the window and would stay on it if
// only the row were deleted.
void ClearLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        // Deletion waits for the event loop because the widget may be the very button whose click
        // led here: removing a phone can rebuild the list while that button's clicked signal is
        // still being delivered.
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        if (QLayout* inner = item->layout())
            ClearLayout(inner);
        // For a nested row the item is the layout itself, so this must come after its contents are
        // cleared.
        delete item;
    }
}

}  // namespace

// Qt::Window makes this a window of its own although the console is its parent and deletes it. The
// pairing is held by reference and must outlive the window.
RemoteWindow::RemoteWindow(Pairing& pairing, QWidget* console)
    : QWidget(console, Qt::Window), pairing_(pairing) {
    setObjectName(QStringLiteral("Remote_Window"));
    // A request arriving mid-game shows the window without taking the host's keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    open_ = Text(QString(), 12, this);
    layout->addWidget(open_);
    addresses_ = new QVBoxLayout;
    layout->addLayout(addresses_);
    hint_ = Text(QString(), 10, this);
    hint_->setObjectName(QStringLiteral("RemoteHint_Label"));
    layout->addWidget(hint_);

    request_ = new QWidget(this);
    request_->setObjectName(QStringLiteral("RemoteRequest_Panel"));
    auto* requestLayout = new QVBoxLayout(request_);
    requestText_ = Text(QString(), 12, request_);
    requestText_->setObjectName(QStringLiteral("RemoteRequest_Label"));
    allow_ = new QPushButton(request_);
    allow_->setObjectName(QStringLiteral("RemoteAllow_Btn"));
    refuse_ = new QPushButton(request_);
    refuse_->setObjectName(QStringLiteral("RemoteRefuse_Btn"));
    block_ = new QPushButton(request_);
    block_->setObjectName(QStringLiteral("RemoteBlock_Btn"));
    waitingCount_ = Text(QString(), 10, request_);
    waitingCount_->setObjectName(QStringLiteral("RemoteWaiting_Label"));
    auto* answers = new QHBoxLayout;
    answers->addWidget(allow_);
    answers->addWidget(refuse_);
    answers->addWidget(block_);
    answers->addStretch(1);
    requestLayout->addWidget(requestText_);
    requestLayout->addLayout(answers);
    requestLayout->addWidget(waitingCount_);
    layout->addWidget(request_);
    // None of the three answers names a phone: Pairing applies them to the request it holds as
    // waiting at the moment of the click.
    connect(allow_, &QPushButton::clicked, this, [this] { pairing_.Allow(); });
    connect(refuse_, &QPushButton::clicked, this, [this] { pairing_.Refuse(); });
    connect(block_, &QPushButton::clicked, this,
            [this] { pairing_.Refuse(Pairing::Refusal::BlockAddress); });
    blocked_ = Text(QString(), 10, this);
    blocked_->setObjectName(QStringLiteral("RemoteBlocked_Label"));
    layout->addWidget(blocked_);
    crowded_ = Text(QString(), 10, this);
    crowded_->setObjectName(QStringLiteral("RemoteCrowded_Label"));
    layout->addWidget(crowded_);

    phonesHeading_ = Text(QString(), 12, this);
    layout->addWidget(phonesHeading_);
    phones_ = new QVBoxLayout;
    layout->addLayout(phones_);
    noPhones_ = Text(QString(), 10, this);
    layout->addWidget(noPhones_);
    off_ = new QPushButton(this);
    off_->setObjectName(QStringLiteral("RemoteOff_Btn"));
    connect(off_, &QPushButton::clicked, this, &RemoteWindow::turnOffRequested);
    layout->addWidget(off_);
    layout->addStretch(1);

    connect(&pairing_, &Pairing::waitingChanged, this, &RemoteWindow::ShowRequest);
    connect(&pairing_, &Pairing::phonesChanged, this, &RemoteWindow::ShowPhones);
    KeepTranslated(this, [this] { ShowTexts(); });
    // These texts carry names, addresses or counts, so they are rebuilt from the current state;
    // the crowding count comes from the last call, kept in crowding_.
    OnLanguageChange(this, [this] {
        ShowRequest();
        ShowPhones();
        ShowCrowding(crowding_);
    });
    // The signals report only later changes, so the first state is read here, once all the widgets
    // exist. If a phone is already waiting, this call also shows the window.
    ShowRequest();
    ShowPhones();
    ShowCrowding(0);
    resize(560, 720);
}

void RemoteWindow::ShowTexts() {
    setWindowTitle(QCoreApplication::translate("pelunda::RemoteWindow", "Пульт с телефона"));
    open_->setText(QCoreApplication::translate(
        "pelunda::RemoteWindow", "Откройте на телефоне адрес или наведите камеру на код:"));
    hint_->setText(QCoreApplication::translate(
        "pelunda::RemoteWindow",
        "Телефон должен быть в той же сети Wi-Fi, что и этот компьютер. "
        "Если страница не открывается, школьная сеть может не пускать "
        "устройства друг к другу: подключите компьютер и телефон к одной "
        "точке доступа, например к раздаче интернета с телефона."));
    allow_->setText(QCoreApplication::translate("pelunda::RemoteWindow", "&Разрешить"));
    refuse_->setText(QCoreApplication::translate("pelunda::RemoteWindow", "&Отклонить"));
    block_->setText(
        QCoreApplication::translate("pelunda::RemoteWindow", "Отклонить и &заблокировать адрес"));
    phonesHeading_->setText(
        QCoreApplication::translate("pelunda::RemoteWindow", "Телефоны-пульты:"));
    noPhones_->setText(QCoreApplication::translate("pelunda::RemoteWindow", "Пока ни одного."));
    off_->setText(QCoreApplication::translate("pelunda::RemoteWindow", "Выключить пульт"));
}

// Replaces whatever was listed before. When the remote is not on, the addresses are ignored and
// only the reason is shown.
void RemoteWindow::ShowAddresses(const QStringList& addresses, bool on) {
    ClearLayout(addresses_);
    if (!on) {
        addresses_->addWidget(
            Text(QCoreApplication::translate("pelunda::RemoteWindow",
                                             "Пульт не включился: нет свободного порта."),
                 12, this));
        return;
    }
    // No return is needed here: with an empty list the loop below adds nothing.
    if (addresses.isEmpty()) {
        addresses_->addWidget(
            Text(QCoreApplication::translate(
                     "pelunda::RemoteWindow",
                     "Компьютер не подключён к сети: телефону не к чему подключиться."),
                 12, this));
    }
    for (const QString& address : addresses) {
        auto* row = new QHBoxLayout;
        auto* code = new QLabel(this);
        code->setObjectName(QStringLiteral("RemoteQr_Label"));
        code->setPixmap(QPixmap::fromImage(QrCodeImage(address, kQrModulePixels)));
        auto* text = Text(address, 14, this);
        text->setObjectName(QStringLiteral("RemoteAddress_Label"));
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row->addWidget(code);
        row->addWidget(text, 1);
        addresses_->addLayout(row);
    }
}

// Zero or less hides the line; 12 shows it with "12 за 10 секунд". The count is stored first so
// that a language change can repeat the call.
void RemoteWindow::ShowCrowding(int refused) {
    crowding_ = refused;
    crowded_->setVisible(refused > 0);
    crowded_->setText(QCoreApplication::translate(
                          "pelunda::RemoteWindow",
                          "Кто-то подключается слишком часто: лишние подключения закрываются "
                          "(%1 за 10 секунд). Разрешённые телефоны это не затрагивает.")
                          .arg(refused));
}

void RemoteWindow::ShowRequest() {
    // The blocked addresses are brought up to date before the early return below, as they can
    // change when no request is waiting.
    const QStringList blocked = pairing_.BlockedAddresses();
    blocked_->setVisible(!blocked.isEmpty());
    blocked_->setText(QCoreApplication::translate("pelunda::RemoteWindow",
                                                  "Заблокированы до выключения пульта: %1")
                          .arg(blocked.join(QStringLiteral(", "))));
    const std::optional<PairedPhone> waiting = pairing_.Waiting();
    // Without a request only the panel is hidden; the window stays as it is, open or closed.
    request_->setVisible(waiting.has_value());
    if (!waiting)
        return;
    // The name is the phone's own choice; the address is what the host can tell it by.
    requestText_->setText(
        QCoreApplication::translate("pelunda::RemoteWindow",
                                    "Телефон «%1» (адрес %2) просит стать пультом")
            .arg(waiting->name, waiting->address));
    // The request on show is part of the count: with 3 waiting the line says 2, and with 1 it is
    // hidden.
    const int more = pairing_.WaitingCount() - 1;
    waitingCount_->setVisible(more > 0);
    waitingCount_->setText(
        QCoreApplication::translate("pelunda::RemoteWindow", "Ждут ответа ещё: %1").arg(more));
    // The host is told, but keeps the keyboard: a key meant for the game answers nothing here.
    // Once the host comes to this window, Space allows and Tab, Space refuses.
    allow_->setFocus();
    // Brings the window back if the host had closed it; raise is for one already open behind
    // others.
    show();
    raise();
}

void RemoteWindow::ShowPhones() {
    ClearLayout(phones_);
    const QVector<PairedPhone> phones = pairing_.Phones();
    noPhones_->setVisible(phones.isEmpty());
    for (const PairedPhone& phone : phones) {
        auto* row = new QHBoxLayout;
        // Both values go in through one arg call, so a "%2" inside a phone's name stays as typed;
        // with chained calls the address would replace it.
        auto* name = Text(QStringLiteral("«%1» (%2)").arg(phone.name, phone.address), 11, this);
        auto* remove =
            new QPushButton(QCoreApplication::translate("pelunda::RemoteWindow", "Убрать"), this);
        remove->setObjectName(QStringLiteral("RemoteRemove_Btn"));
        // The lambda outlives the loop and the local list, so it takes a copy of the id rather
        // than a reference to the phone.
        const int id = phone.id;
        connect(remove, &QPushButton::clicked, this, [this, id] { pairing_.Remove(id); });
        row->addWidget(name, 1);
        row->addWidget(remove);
        phones_->addLayout(row);
    }
}

void RemoteWindow::closeEvent(QCloseEvent* event) {
    // Closed, the window only goes out of sight: the remote stays on until the host turns it off.
    event->ignore();
    // The widgets and signal connections survive, so the next request can show the window again
    // through ShowRequest.
    hide();
}

}  // namespace pelunda
