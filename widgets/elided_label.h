#pragma once
// A label that shows its text as plain text and, when it does not fit, cut off at its end with
// an ellipsis; it never asks its cell for more room than it is given. On one line (the message
// line) the names in «» are shortened first, so that a message's own words stay whole; with
// line breaks kept (a team's name and place) each line is cut at its own end.

#include <QLabel>

#include "render/large_text.h"

namespace pelunda {

class ElidedLabel : public QLabel {
    // For findChild and qobject_cast, which Qt 6.8 holds to the class's own meta-object.
    Q_OBJECT

  public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The text as it is drawn at the label's current width.
    QString ShownText() const;

    void SetKeepLineBreaks(bool keep);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool keepLineBreaks_ = false;
    LargeText largeText_;  // one line of text above Qt's glyph-cache size
};

}  // namespace pelunda
