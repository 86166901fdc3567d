/*
 * Builds fonts from fixed family names and restyles widgets in place by style sheet or palette,
 * keeping no state beyond the substitutes it registers with Qt.
 */
#include "app/looks.h"

#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace pelunda {

void InstallFontSubstitutes() {
    // Qt turns to this list only when the family is missing, and tries it in order: Noto Sans,
    // then DejaVu Sans.
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"),
                               {QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Microsoft Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Segoe MDL2 Assets"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")});
}

// The size may be fractional, such as 12.2, but must be above zero.
static QFont Regular(const QString& family, double points) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}

QFont SegoeUi(double points) {
    return Regular(QStringLiteral("Segoe UI"), points);
}

QFont MicrosoftSansSerif(double points) {
    return Regular(QStringLiteral("Microsoft Sans Serif"), points);
}

QFont ArrowFont(double points) {
    return Regular(QStringLiteral("Segoe MDL2 Assets"), points);
}

QFont ControlWindowDefaultFont() {
    return MicrosoftSansSerif(10.0);
}

void StyleFlatButton(QPushButton* button, int borderWidth) {
    button->setFlat(true);
    // Ignored makes a layout disregard the size hint, so a long caption need not widen its cell.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Replaces any earlier sheet of the button; a borderWidth of 2 gives 2px solid white.
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: transparent; border: %1px solid "
                       "white; border-radius: 0px; padding: 0px; }"
                       // Darker, never lighter: white captions stay as readable as on the face.
                       "QPushButton:hover { background: rgba(0, 0, 0, 38); }"
                       "QPushButton:pressed { background: rgba(0, 0, 0, 77); }"
                       "QPushButton:disabled { color: rgba(255, 255, 255, 140); }")
            .arg(borderWidth));
}

void PaintBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without this a child widget shows its parent's background and the Window colour goes unseen.
    widget->setAutoFillBackground(true);
}

void UseWhiteText(QWidget* widget) {
    // Starting from the current palette keeps its other roles, such as a background from
    // PaintBackground.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(palette);
}

}  // namespace pelunda
