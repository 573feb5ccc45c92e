// The dark look of the windows and the watch on the desktop's colour scheme.
#include "game/core/application_look.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QStyle>

namespace tessaly {

namespace {

// What the desktop had before the program's dark look took its place lives on the application
// object the look belongs to, for as long as the dark look is in force.
constexpr const char* kDesktopPaletteProperty = "tessalyDesktopPalette";
constexpr const char* kDesktopStyleProperty = "tessalyDesktopStyle";

constexpr const char* kFusion = "fusion";

// The desktop's settings portal and its colour scheme: 1 prefers dark, 2 prefers light, 0 none.
constexpr const char* kPortalService = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kPortalSettings = "org.freedesktop.portal.Settings";
constexpr const char* kAppearance = "org.freedesktop.appearance";
constexpr const char* kColorScheme = "color-scheme";

}  // namespace

bool PaletteLooksDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

bool OwnDarkLookInForce() {
    return qApp != nullptr && qApp->property(kDesktopPaletteProperty).isValid();
}

QPalette DesktopPalette() {
    if (OwnDarkLookInForce()) return qApp->property(kDesktopPaletteProperty).value<QPalette>();
    return QGuiApplication::palette();
}

QPalette DarkPalette() {
    const QColor window(0x2B, 0x2B, 0x2E);
    const QColor base(0x1E, 0x1F, 0x22);
    const QColor button(0x38, 0x38, 0x3C);
    const QColor text(0xE8, 0xE8, 0xE8);
    const QColor disabledText(0x8A, 0x8A, 0x8A);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, button);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(0xFF, 0x6B, 0x6B));
    palette.setColor(QPalette::Light, QColor(0x50, 0x50, 0x55));
    palette.setColor(QPalette::Midlight, QColor(0x44, 0x44, 0x48));
    palette.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x33));
    palette.setColor(QPalette::Dark, QColor(0x1A, 0x1A, 0x1C));
    palette.setColor(QPalette::Shadow, QColor(0x0A, 0x0A, 0x0A));
    palette.setColor(QPalette::Highlight, QColor(0x3A, 0x6E, 0xC8));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x8A, 0xB4, 0xF8));
    palette.setColor(QPalette::LinkVisited, QColor(0xC5, 0x8A, 0xF9));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    return palette;
}

void ApplyApplicationLook(bool dark) {
    const bool wanted = dark && !PaletteLooksDark(DesktopPalette());
    if (wanted == OwnDarkLookInForce()) return;
    if (wanted) {
        qApp->setProperty(kDesktopPaletteProperty, QVariant::fromValue(QGuiApplication::palette()));
        qApp->setProperty(kDesktopStyleProperty, QApplication::style()->name());
        if (QApplication::style()->name() != QLatin1String(kFusion)) {
            QApplication::setStyle(QString::fromLatin1(kFusion));
        }
        QApplication::setPalette(DarkPalette());
        return;
    }
    // The properties go first: whoever hears of the palette change sees the desktop's again.
    const QString desktopStyle = qApp->property(kDesktopStyleProperty).toString();
    qApp->setProperty(kDesktopPaletteProperty, QVariant());
    qApp->setProperty(kDesktopStyleProperty, QVariant());
    if (!desktopStyle.isEmpty() && QApplication::style()->name() != desktopStyle) {
        QApplication::setStyle(desktopStyle);
    }
    // A palette that sets no colour leaves every colour to the desktop again.
    QApplication::setPalette(QPalette());
}

DesktopLookWatcher::DesktopLookWatcher(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage read = QDBusMessage::createMethodCall(
        QString::fromLatin1(kPortalService), QString::fromLatin1(kPortalPath),
        QString::fromLatin1(kPortalSettings), QStringLiteral("Read"));
    read << QString::fromLatin1(kAppearance) << QString::fromLatin1(kColorScheme);
    // Asked without waiting: a desktop without the portal simply never answers with a value.
    auto* call = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &DesktopLookWatcher::PortalAnswered,
            Qt::DirectConnection);
    // QtDBus connects a bus signal only by the receiving slot's signature.
    bus.connect(QString::fromLatin1(kPortalService), QString::fromLatin1(kPortalPath),
                QString::fromLatin1(kPortalSettings), QStringLiteral("SettingChanged"), this,
                SLOT(PortalSettingChanged(QString, QString, QDBusVariant)));
}

bool DesktopLookWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) emit Changed();
    return QObject::eventFilter(watched, event);
}

void DesktopLookWatcher::PortalAnswered(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const QDBusPendingReply<QVariant> reply = *call;
    if (reply.isError()) return;
    TakePortalValue(reply.value());
}

void DesktopLookWatcher::PortalSettingChanged(const QString& nameSpace, const QString& key,
                                              const QDBusVariant& value) {
    if (nameSpace != QLatin1String(kAppearance) || key != QLatin1String(kColorScheme)) return;
    TakePortalValue(value.variant());
}

void DesktopLookWatcher::TakePortalValue(const QVariant& value) {
    // Read answers with the value wrapped in one more variant.
    QVariant scheme = value;
    while (scheme.canConvert<QDBusVariant>() && scheme.userType() == qMetaTypeId<QDBusVariant>()) {
        scheme = scheme.value<QDBusVariant>().variant();
    }
    bool isNumber = false;
    const uint number = scheme.toUInt(&isNumber);
    std::optional<bool> prefersDark;
    if (isNumber && number == 1) prefersDark = true;
    if (isNumber && number == 2) prefersDark = false;
    if (prefersDark == portalPrefersDark_) return;
    portalPrefersDark_ = prefersDark;
    emit Changed();
}

}  // namespace tessaly
