#include "app/widgets/hint_display_time.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace kestro {

bool HintDisplayTime::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) {
    return QObject::eventFilter(watched, event);
  }
  auto* widget = static_cast<QWidget*>(watched);
  // A widget without a hint of its own leaves the event to its parent, as Qt does.
  if (widget->toolTip().isEmpty()) return QObject::eventFilter(watched, event);
  const auto* help = static_cast<QHelpEvent*>(event);
  QToolTip::showText(help->globalPos(), widget->toolTip(), widget, {}, kHintMs);
  return true;
}

}  // namespace kestro
