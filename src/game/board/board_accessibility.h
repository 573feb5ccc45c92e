// The board as assistive technology (a screen reader) sees it: each square cell a table cell
// named for its place and what it shows ("Row 3, column 5, 7, given"), each triangle pair a
// group of two such cells, the upper and the lower triangle; and the announcer that tells of
// the cursor's moves and of the cells whose content changed.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <map>
#include <optional>
#include <utility>

#include "game/board/board_controls.h"

class QObject;

namespace tessaly {

// The accessible names, in the words a screen reader speaks.
class BoardAccessibility {
    Q_DECLARE_TR_FUNCTIONS(BoardAccessibility)

public:
    // "Row 3, column 5, 7, given", "Row 3, column 5, 4", "Row 3, column 5, empty, notes 1 3 8",
    // with ", error" or ", hint" after a number or notes shown in that colour.
    [[nodiscard]] static QString CellName(const sdCell& cell);
    // "Row 2, column 4, upper triangle, 7, given"; location 1 is the upper triangle.
    [[nodiscard]] static QString TriangleName(const sdTriangle& pair, int iLocation);
    // "Row 2, column 4".
    [[nodiscard]] static QString PairName(const sdTriangle& pair);
};

// Installs the interfaces of the cells, the triangle pairs and the clickable labels and
// pictures; once is enough, more is harmless.
void InstallAccessibleInterfaces();

// A triangle pair's children are its triangles, the upper one first.
[[nodiscard]] constexpr int TriangleChildIndex(int iLocation) {
    return iLocation == kUpperRight ? 0 : 1;
}

// Tells assistive technology what changed on the board since it last looked: a new name for
// every cell whose content or colour changed, and the cursor cell as the focus when the cursor
// moved. Does nothing while no assistive technology listens.
class BoardAnnouncer {
public:
    // The cursor is at the cell of the index (and on Tridoku the location). The focus is told
    // only while the cursor cell is shown and its window is the active one; until then it waits.
    void Announce(const BoardControls& board, int cursorIndex, int cursorLocation);
    // The next Announce tells the cursor cell as the focus again, moved or not.
    void TellFocusAgain() { focus_.reset(); }

private:
    struct Told {
        const QObject* control = nullptr;  // a new board's cell at the same place is new
        QString name;
    };
    void TellNameIfChanged(QObject& control, int index, int location, const QString& name);

    std::map<std::pair<int, int>, Told> names_;  // by index and location
    std::optional<std::pair<const QObject*, int>> focus_;
};

}  // namespace tessaly
