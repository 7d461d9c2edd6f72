#pragma once
// Passes a control's widget events to the control's handlers, through the
// run time's exception handling. For the framework and its tests.
#include "framework/base/private/FrameworkOnly.h"

#include <QAbstractButton>
#include <functional>

#include "framework/loop/ProgramCalls.h"
#include "framework/ui/private/QtSide.h"

// Calls handler(x, y) on each mouse press on widget; the press goes no
// further when it returns true.
void OnMousePress(QWidget& widget, std::function<bool(int x, int y)> handler);

// The control's MouseDown handler, called on each press on its widget.
template <class Control>
void ForwardMouseDown(Control& control)
{
    OnMousePress(*QtSide::Widget(control), [&control](int x, int y) {
        bool consumed = false;
        if (control.MouseDown) RuntimeInvoke([&] { consumed = control.MouseDown(control, x, y); });
        return consumed;
    });
}

// The control's Pressed handler, called once for each click of button.
template <class Control>
void ForwardPressed(Control& control, QAbstractButton& button)
{
    QObject::connect(&button, &QAbstractButton::clicked, &button, [&control] {
        if (control.Pressed) RuntimeInvoke([&] { control.Pressed(control); });
    });
}
