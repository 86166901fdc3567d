/*
 * Builds the fonts, button style sheets and palettes that widgets are dressed in. The font makers
 * ask for Windows families by name; InstallFontSubstitutes tells Qt which families to try, in the
 * listed order, where those are not installed. Buttons get their colours from a style sheet, while
 * backgrounds and label text go through the palette: each helper changes one role in a copy and
 * writes it back, so a background and a text colour can be set in either order.
 */
#include "widgets/looks.h"

#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace pelunda {

void InstallFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"),
                               {QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Microsoft Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Segoe MDL2 Assets"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")});
}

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

void StyleFlatButton(QPushButton* button, int borderWidth, const QColor& text) {
    button->setFlat(true);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // HexRgb leaves out alpha, so a translucent text colour still gives an opaque caption.
    const QString colour = text.name(QColor::HexRgb);
    // Each arg() fills the lowest-numbered marker left, so the calls must stay in the order %1 to
    // %6. White text has lightness 255, above 127, and so gets black shading: alpha 38 of 255 is
    // about 15% under the mouse, 77 about 30% while pressed.
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %2; background: transparent; border: %1px solid "
                       "white; border-radius: 0px; padding: 0px; }"
                       // Away from the caption's colour, never towards it: the caption stays as
                       // readable as on the face.
                       "QPushButton:hover { background: rgba(%6, 38); }"
                       "QPushButton:pressed { background: rgba(%6, 77); }"
                       "QPushButton:disabled { color: rgba(%3, %4, %5, 140); }")
            .arg(borderWidth)
            .arg(colour)
            .arg(text.red())
            .arg(text.green())
            .arg(text.blue())
            .arg(text.lightness() > 127 ? QStringLiteral("0, 0, 0")
                                        : QStringLiteral("255, 255, 255")));
}

void PaintBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without this a child widget leaves its background to its parent, and the Window colour set
    // above would not show.
    widget->setAutoFillBackground(true);
}

void UseWhiteText(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(palette);
}

}  // namespace pelunda

namespace pelunda {

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

}  // namespace pelunda
