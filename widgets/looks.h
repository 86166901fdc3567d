#pragma once
// The program's look: one dark background for both windows with white text on it, flat
// buttons with white borders, the fonts that stand in for the Windows ones.

#include <QColor>
#include <QFont>
#include <QString>

class QPushButton;
class QWidget;

namespace pelunda {

// The classic desktop blue: white text on it reads at a contrast ratio above 5:1.
inline const QColor kDesktopColor(58, 110, 165);

// Maps the Windows family names used throughout onto open fonts with Cyrillic coverage.
void InstallFontSubstitutes();

QFont SegoeUi(double points);
QFont MicrosoftSansSerif(double points);
QFont ArrowFont(double points);
// The font of the control window's controls that have none of their own.
QFont ControlWindowDefaultFont();

// Flat buttons: a white border of `borderWidth` px, a caption in the text colour (white unless
// given), no face of their own
// (the window's or panel's colour shows), a quiet shading under the mouse and while pressed.
void StyleFlatButton(QPushButton* button, int borderWidth, const QColor& text = Qt::white);

// Paints a widget's background in a solid colour (an opaque panel or window).
void PaintBackground(QWidget* widget, const QColor& color);

// White text, for labels.
void UseWhiteText(QWidget* widget);
// Text in a given colour, for labels on a coloured face.
void SetTextColor(QWidget* widget, const QColor& color);

}  // namespace pelunda
