// The look of the program's windows beside the board: the desktop's own palette and style, or,
// in the dark look on a light desktop, Fusion with a dark palette; and the watch on the desktop
// that "Follow the desktop" needs.
#pragma once

#include <QObject>
#include <QPalette>

#include <optional>

class QDBusPendingCallWatcher;
class QDBusVariant;

namespace tessaly {

// A palette whose window is darker than its text.
[[nodiscard]] bool PaletteLooksDark(const QPalette& palette);

// The desktop's palette: the application's, or while the program's own dark palette is in
// force, the one the application had before it.
[[nodiscard]] QPalette DesktopPalette();

// The palette of the dark look: dark grey windows, light text, a blue for selections.
[[nodiscard]] QPalette DarkPalette();

// True while the program's own dark palette and style are in force.
[[nodiscard]] bool OwnDarkLookInForce();

// Dark: where the desktop's palette is light, Fusion and DarkPalette take its place. Light: the
// desktop's palette and style come back. Nothing happens when the look is already so.
void ApplyApplicationLook(bool dark);

// Tells when the desktop's look may have changed: the application palette changed, or the
// desktop's settings portal told its colour scheme (when it first answers and whenever it
// changes). Without a session bus or a portal only the palette is watched.
class DesktopLookWatcher : public QObject {
    Q_OBJECT

public:
    explicit DesktopLookWatcher(QObject* parent = nullptr);

    // What the portal last said: true dark, false light; empty before an answer, or when the
    // desktop states no preference.
    [[nodiscard]] std::optional<bool> PortalPrefersDark() const { return portalPrefersDark_; }

signals:
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // The portal's signal; QtDBus connects it by its signature.
    void PortalSettingChanged(const QString& nameSpace, const QString& key,
                              const QDBusVariant& value);

private:
    void PortalAnswered(QDBusPendingCallWatcher* call);
    void TakePortalValue(const QVariant& value);

    std::optional<bool> portalPrefersDark_;
};

}  // namespace tessaly
