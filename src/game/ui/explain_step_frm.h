// ExplainStep_frm: the small tool window that tells the step "Explain a Step" found, in plain
// words, beside the main window. It is not modal and does not take the focus, so the board keeps
// the keys: the same command again or Apply carries the step out, Escape or Close closes it.
// Its text keeps the system's size whatever the board's zoom.
#pragma once

#include <QDialog>
#include <QRect>

class QLabel;
class QPushButton;

namespace tessaly {

class ExplainStep_frm : public QDialog {
    Q_OBJECT

public:
    explicit ExplainStep_frm(QWidget* owner);

    // Shows the heading and the explanation, placed beside the owner's frame within the screen's
    // free area.
    void ShowStep(const QString& heading, const QString& text);

    // Where a window of this size goes beside the owner's frame: right of it when there is room,
    // else below, else left of it, else over its lower right corner; always within the area.
    [[nodiscard]] static QRect PlaceBeside(const QSize& size, const QRect& owner,
                                           const QRect& available);

    QLabel* lblTechnique = nullptr;
    QLabel* lblExplanation = nullptr;
    QPushButton* btnApply = nullptr;
    QPushButton* btnClose = nullptr;

signals:
    // The player asked for the step to be carried out.
    void ApplyClicked();
};

}  // namespace tessaly
