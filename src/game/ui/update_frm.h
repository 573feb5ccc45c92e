// Update_frm: the small "Check for update ..." window of the menu command. It fetches the
// version file, reports exactly once (no new update, a new version, or a failure) and closes.
#pragma once

#include <QDialog>

class QLabel;

namespace tessaly {

class VersionFileRequest;
struct VersionFileResult;

// For the menu item "Check for Update": shows the window modally over the owner and returns
// once the check has reported. The caller pauses a running game first.
void CheckForUpdate(QWidget* owner);

class Update_frm : public QDialog {
    Q_OBJECT

public:
    // Creates the window and starts the check; exec() shows it until the report.
    explicit Update_frm(QWidget* owner);

    QLabel* lblStatus = nullptr;
    VersionFileRequest* ie = nullptr;  // the fetch of the version file, with its 5-second timer

protected:
    // The player cannot close the window: the check ends it, within 5 seconds.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void ie_Finished(const VersionFileResult& result);
    void ShowError();

    bool m_bReported = false;
};

}  // namespace tessaly
