#pragma once
// Labels that take the mouse: ordinary labels and transparent labels (no paint of their own
// but their caption, over the window's picture). A caption always shows whole: where it has no
// room in the label's font (on the label's lines, word-wrapped) it shows in the largest
// smaller font that has room, as the grid's cells do; a figure is never cut off or wrapped
// onto a line below the label.
#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace qtp {

class UnitLabel : public QLabel {
 public:
  // on_mouse(true) on a left press, on_mouse(false) on its release.
  UnitLabel(QWidget* parent, std::function<void(bool)> on_mouse);
  // Shows text, in the label's font or smaller (see above).
  void SetCaption(const QString& text);

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) on_mouse_(true);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) on_mouse_(false);
  }

 private:
  // Shows the caption in the font that lets it show whole.
  void Fit();

  std::function<void(bool)> on_mouse_;
  QFont font_;            // the font the program gave the label
  bool fitting_ = false;  // the label is setting the font it shows the caption in
};

}  // namespace qtp
