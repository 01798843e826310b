// Where a window larger than the screen's free area opens: no larger than the area with the
// desktop's own frame around it, moved only as far as it must to stand inside it.
#include <gtest/gtest.h>

#include <QRect>
#include <QSize>

#include "platform/qt/qt_frame.h"
#include "platform/qt/qt_window_view.h"

namespace {

TEST(WindowFit, ALargeWindowIsFittedIntoTheFreeArea) {
  const struct {
    const char* what;
    ui::Rect declared;
    QRect area;
    QSize frame;  // the desktop's frame around the client area
    ui::Rect fitted;
  } cases[] = {
      {"a window that fits is left as it is",
       {50, 50, 949, 566},
       {0, 0, 1280, 720},
       {4, 24},
       {50, 50, 949, 566}},
      {"too wide, the frame as laid out",
       {50, 50, 1302, 564},
       {0, 0, 1280, 720},
       {16, 39},
       {0, 50, 1280, 564}},
      {"too wide, a thinner frame leaves the client more",
       {50, 50, 1302, 564},
       {0, 0, 1280, 720},
       {4, 24},
       {0, 50, 1292, 564}},
      {"too high: only as far up as it must",
       {250, 10, 963, 777},
       {0, 0, 1280, 720},
       {16, 39},
       {250, 0, 963, 720}},
      {"below a panel at the top",
       {50, 50, 949, 777},
       {0, 32, 1366, 736},
       {16, 39},
       {50, 32, 949, 736}},
      {"on a second screen to the right",
       {1970, 50, 1302, 564},
       {1920, 0, 1280, 720},
       {16, 39},
       {1920, 50, 1280, 564}},
      {"both ways", {50, 50, 1302, 900}, {0, 0, 1024, 600}, {0, 0}, {0, 0, 1040, 639}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ui::Rect got = qtp::FittedToArea(c.declared, c.area, c.frame);
    EXPECT_EQ(got.left, c.fitted.left);
    EXPECT_EQ(got.top, c.fitted.top);
    EXPECT_EQ(got.width, c.fitted.width);
    EXPECT_EQ(got.height, c.fitted.height);
    // What the desktop shows: the client area as fitted with the desktop's frame, inside.
    const QRect shown(got.left, got.top, got.width - qtp::kFrameWidth + c.frame.width(),
                      got.height - qtp::kFrameHeight + c.frame.height());
    EXPECT_TRUE(c.area.contains(shown) ||
                (got.width == c.declared.width && got.height == c.declared.height));
  }
}

}  // namespace
