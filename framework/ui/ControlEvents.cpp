/*
 * Watches a widget for mouse presses through an event filter parented to the widget, so the filter
 * is deleted with it. Each press position, in widget coordinates, goes to the handler.
 */
#include "framework/ui/private/ControlEvents.h"

#include <QMouseEvent>

namespace {

class MousePressFilter : public QObject {
public:
    MousePressFilter(QWidget& widget, std::function<bool(int, int)> handler)
        : QObject(&widget), handler_(std::move(handler))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // The handler's result is the filter's result: true swallows the press so the widget never
        // sees it.
        return handler_(at.x(), at.y());
    }

private:
    std::function<bool(int, int)> handler_;
};

}  // namespace

void OnMousePress(QWidget& widget, std::function<bool(int x, int y)> handler)
{
    new MousePressFilter(widget, std::move(handler));
}
