// How assistive technology (a screen reader) sees the game's clickable labels and pictures: a
// plain label until a window names its role (a button, a link, one of a choice), with its
// checked state, and a press action that clicks it as the mouse does.
#pragma once

#include <QAccessible>

class QWidget;

namespace tessaly {

// The role a clickable label or picture (ClickLabel and the widgets built on it, NumberButton)
// shows; a label that was given none is static text.
void SetAccessibleRole(QWidget& control, QAccessible::Role role);

// A control that is one of a choice (the pen or the pencil, the current number, the pause
// button) says whether it is the one in force; a change is told to assistive technology.
void SetAccessibleChecked(QWidget& control, bool checked);

// A window that moves a frame among its labels instead of the keyboard focus tells assistive
// technology that the focus went from `previous` (may be nullptr) to `control`.
void SetAccessibleFocus(QWidget* previous, QWidget& control);

// Installs the interfaces of the clickable labels and pictures; once is enough, more is harmless.
void InstallAccessibleControls();

}  // namespace tessaly
