// The update check's outcomes, shared by the window of the menu command and the quiet check at
// start-up: the comparison with the program's own version, the download question, and a check
// that runs without a window.
#pragma once

#include <QString>

#include <cstddef>
#include <functional>

class QObject;
class QWidget;

namespace tessaly {

// The program's own version as the version file writes it: "5.2".
[[nodiscard]] QString ProgramVersionText();
// True when the version text is exactly the program's own version, letter case aside. Nothing is
// trimmed: a text with anything more is a different version.
[[nodiscard]] bool IsProgramVersion(const QString& versionText);

// The characters of a version text the download question shows; a longer text is cut there.
inline constexpr std::size_t kMaxShownVersionCharacters = 40;

// Asks whether to download the version; Yes opens the installer's address. The text is shown
// with its control characters escaped (\xNN) and cut to kMaxShownVersionCharacters with "…".
void OfferDownload(QWidget* owner, const QString& versionText);

// Starts a check without a window; the request belongs to the owner and ends with it. When a
// version text arrives the date of the check is recorded, and when it is not the program's own
// version newVersionFound runs with it. A failure says nothing.
void StartQuietUpdateCheck(QObject* owner,
                           const std::function<void(const QString& versionText)>& newVersionFound);

}  // namespace tessaly
