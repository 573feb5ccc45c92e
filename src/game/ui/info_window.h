// What the help and about windows share: a white fixed dialog over the main window with a title
// picture, the web-address label that opens the home page, and the Back picture. Escape and Back
// close it; no other key does anything.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;

namespace tessaly {

class ClickLabel;
class HoverLabel;

class InfoWindow : public QDialog {
    Q_OBJECT

public:
    // Handlers, named for the control and its event.
    void lblWebsite_Click();
    void picBack_Click();
    // True when the key was taken: Escape closes the window; every other key is swallowed.
    bool Form_KeyPress(int key);

    QLabel* imgTitle = nullptr;
    HoverLabel* lblWebsite = nullptr;
    ClickLabel* picBack = nullptr;

protected:
    // A window of the given size in twips, with the title picture's word.
    InfoWindow(QWidget* owner, int widthTwips, int heightTwips, const QString& titleWord);
    // Places the web-address label and the Back picture (in the lower right corner).
    void PlaceWebsite(const QRect& where);
    void PlaceBack(const QRect& where);

    void keyPressEvent(QKeyEvent* event) override;
    // The window sees keys before its controls.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tessaly
