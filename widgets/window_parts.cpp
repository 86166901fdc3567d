#include "widgets/window_parts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/looks.h"

namespace pelunda {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QFont& font, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    UseWhiteText(label);
    return label;
}

void FillWindow(QWidget* window, QWidget* content) {
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(content);
}

QWidget* WindowContent(QWidget* window) {
    QLayout* layout = window->layout();
    QWidget* content =
        layout != nullptr && layout->count() == 1 ? layout->itemAt(0)->widget() : nullptr;
    return content != nullptr ? content : window;
}

TableLayout* TableWithTracks(TablePanel* panel, const std::vector<TrackStyle>& columns,
                             const std::vector<TrackStyle>& rows) {
    TableLayout* table = panel->Table();
    table->SetColumns(columns);
    table->SetRows(rows);
    return table;
}

QPushButton* MakeWindowButton(QWidget* parent, const QString& name, const QFont& font,
                              const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(font);
    StyleFlatButton(button, 4);
    return button;
}

}  // namespace pelunda
