#pragma once
// A label that shows its text as plain text and, when it does not fit, cut off with an
// ellipsis; it never asks its cell for more room than it is given.

#include <QLabel>

namespace pelunda {

class ElidedLabel : public QLabel {
  public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The text as it is drawn at the label's current width.
    QString ShownText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace pelunda
