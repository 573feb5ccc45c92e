// The accessible interface of the clickable labels and pictures.
#include "game/widgets/accessible_controls.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include "game/widgets/controls.h"

namespace tessaly {

namespace {

// The role and the checked state live on the control itself: its interface is made the first
// time anyone asks (Qt asks already while the control is built) and reads them at each question.
constexpr const char* kRoleProperty = "tessalyAccessibleRole";
// With no property the label is not checkable; once set, it is checkable and its bool gives the
// checked state.
constexpr const char* kCheckedProperty = "tessalyAccessibleChecked";
// True only while the window's frame is on this label; it is reset to an invalid QVariant when the
// frame moves on.
constexpr const char* kFocusProperty = "tessalyAccessibleFocus";

// The roles that get a press action.
bool Pressable(QAccessible::Role role) {
    return role == QAccessible::Button || role == QAccessible::RadioButton ||
           role == QAccessible::CheckBox || role == QAccessible::Link;
}

// The interface for ClickLabel and NumberButton; it rereads the properties at every query, so a
// later SetAccessibleRole takes effect without making a new interface.
class ClickableLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickableLabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    [[nodiscard]] QLabel* Label() const { return static_cast<QLabel*>(widget()); }

    QAccessible::Role role() const override {
        const QVariant role = Label()->property(kRoleProperty);
        return role.isValid() ? static_cast<QAccessible::Role>(role.toInt())
                              : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override {
        // With no accessible name set, the label's own text serves as its name.
        if (kind == QAccessible::Name && Label()->accessibleName().isEmpty()) {
            return Label()->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const QVariant checked = Label()->property(kCheckedProperty);
        if (checked.isValid()) {
            state.checkable = true;
            state.checked = checked.toBool();
        }
        // The label reports focus only while its window is active, so in a background window it is
        // focusable but not focused.
        if (Label()->property(kFocusProperty).toBool()) {
            state.focusable = true;
            state.focused = Label()->window()->isActiveWindow();
        }
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // Press is put first so it is the default action.
        if (Pressable(role())) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override {
        // Any other action, or press on a role that is not pressable, goes to the base class.
        if (actionName != pressAction() || !Pressable(role())) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // A press of the left button in the middle, as the mouse gives it.
        QLabel* label = Label();
        const QPointF middle = QRectF(label->rect()).center();
        // Only a press is sent, no release; ClickLabel and NumberButton react on press.
        QMouseEvent press(QEvent::MouseButtonPress, middle, label->mapToGlobal(middle),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &press);
    }
};

// Any other object gets nullptr, leaving it to Qt's other factories and its default interfaces.
QAccessibleInterface* ClickableLabelFactory(const QString&, QObject* object) {
    // HoverLabel and KeyButton derive from ClickLabel, so they match here as well.
    if (auto* label = qobject_cast<ClickLabel*>(object)) return new ClickableLabelAccessible(label);
    if (auto* button = qobject_cast<NumberButton*>(object)) {
        return new ClickableLabelAccessible(button);
    }
    return nullptr;
}

}  // namespace

void SetAccessibleRole(QWidget& control, QAccessible::Role role) {
    control.setProperty(kRoleProperty, static_cast<int>(role));
}

void SetAccessibleChecked(QWidget& control, bool checked) {
    const QVariant before = control.property(kCheckedProperty);
    // An unchanged value sends no event; the first call always notifies, since the property starts
    // out invalid.
    if (before.isValid() && before.toBool() == checked) return;
    control.setProperty(kCheckedProperty, checked);
    QAccessible::State changed;
    // Only the checked flag is marked as changed; assistive technology reads the new value through
    // state().
    changed.checked = true;
    QAccessibleStateChangeEvent event(&control, changed);
    QAccessible::updateAccessibility(&event);
}

void SetAccessibleFocus(QWidget* previous, QWidget& control) {
    // The invalid QVariant makes toBool() false, so the previous label stops reporting focus.
    if (previous != nullptr) previous->setProperty(kFocusProperty, QVariant());
    control.setProperty(kFocusProperty, true);
    QAccessibleEvent event(&control, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void InstallAccessibleControls() {
    QAccessible::installFactory(&ClickableLabelFactory);
}

}  // namespace tessaly
