// Every hint of the program is shown by the application-wide filter, for its fixed time.
#include "app/widgets/hint_display_time.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

namespace kestro {
namespace {

// The filter consumes a ToolTip event and shows the hint only when the widget has a toolTip of its
// own. For a widget without one it returns false, so Qt's normal handling goes on.
TEST(HintDisplayTimeTest, ShowsTheWidgetsOwnHintAndLeavesOthersToQt) {
  HintDisplayTime filter;
  QLabel withHint(QStringLiteral("Map"));
  withHint.setToolTip(QStringLiteral("Show the chart"));
  QLabel without(QStringLiteral("FROM"));
  for (QLabel* label : {&withHint, &without}) {
    label->installEventFilter(&filter);
    label->show();
  }
  // The help event carries the local point (2, 2) and that same point mapped to global
  // coordinates, as a hover would. eventFilter is called directly, so no event loop is needed.
  QHelpEvent onHint(QEvent::ToolTip, QPoint(2, 2), withHint.mapToGlobal(QPoint(2, 2)));
  EXPECT_TRUE(filter.eventFilter(&withHint, &onHint));
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), "Show the chart");
  // Hides the first hint so it does not linger while the plain label is tried.
  QToolTip::hideText();
  QHelpEvent onPlain(QEvent::ToolTip, QPoint(2, 2), without.mapToGlobal(QPoint(2, 2)));
  EXPECT_FALSE(filter.eventFilter(&without, &onPlain));
}

}  // namespace
}  // namespace kestro
