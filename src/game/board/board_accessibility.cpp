// The accessible interfaces of the cells and triangle pairs, their names, and the announcer.
#include "game/board/board_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QStringList>
#include <QWindow>

#include <array>
#include <functional>

#include "game/board/cell_colors.h"
#include "game/board/cell_text.h"
#include "game/widgets/accessible_controls.h"

namespace tessaly {

namespace {

// What a cell or triangle shows, as the name gathers it.
struct Shown {
    // When the number is visible, NotesOf leaves notes empty, so notes hidden behind a number are
    // never read out.
    bool numberVisible = false;
    QString number;
    bool given = false;
    QStringList notes;
    bool error = false;
    bool hint = false;
};

// The colour marks: an error (shown by the help or as a repeated number) or a hint. A cell whose
// colour is its normal one has neither, even where the player gave two meanings one colour.
void MarkColors(Shown& shown, const CellColors& colors, int32_t backColor, bool partOfSudokuX,
                bool repeated) {
    // The normal colour depends on whether the cell belongs to a Sudoku-X diagonal. A repeated
    // number is an error whatever its colour, and error wins over hint.
    const bool normal = backColor == NormalColor(colors, partOfSudokuX);
    shown.error = repeated || (!normal && backColor == colors.nColorError);
    shown.hint = !shown.error && !normal && backColor == colors.nColorCellHint;
}

// Content is the number (marked given for a starting number), else the notes joined by spaces,
// else empty. Then at most one suffix is added: notes 1, 3 and 8 shown in the error colour give
// "empty, notes 1 3 8, error".
QString ContentText(const Shown& shown) {
    QString content;
    if (shown.numberVisible) {
        content =
            shown.given ? BoardAccessibility::tr("%1, given").arg(shown.number) : shown.number;
    } else if (!shown.notes.isEmpty()) {
        content = BoardAccessibility::tr("empty, notes %1").arg(shown.notes.join(QLatin1Char(' ')));
    } else {
        content = BoardAccessibility::tr("empty");
    }
    if (shown.error) return BoardAccessibility::tr("%1, error").arg(content);
    if (shown.hint) return BoardAccessibility::tr("%1, hint").arg(content);
    return content;
}

// Row and column come from the cell's index, so a triangle pair is placed by its pair index, not
// by its Board row.
QString PositionText(int index) {
    return BoardAccessibility::tr("Row %1, column %2")
        .arg(RowOfIndex(index))
        .arg(ColumnOfIndex(index));
}

// A highlight frame counts as the cursor only while the control is shown and its window is active;
// a frame left in an inactive window is not a focus.
bool ShowsAsCursor(const QWidget& control, bool frameVisible) {
    return frameVisible && !control.isHidden() && control.window()->isActiveWindow();
}

// A square cell: a table cell, focused while it holds the cursor in the active window.
class SquareCellAccessible : public QAccessibleWidget {
public:
    explicit SquareCellAccessible(sdCell* cell) : QAccessibleWidget(cell, QAccessible::Cell) {}

    [[nodiscard]] const sdCell& Cell() const { return *static_cast<const sdCell*>(widget()); }

    QString text(QAccessible::Text kind) const override {
        // Only the name is built from the cell; every other text comes from the widget.
        if (kind == QAccessible::Name) return BoardAccessibility::CellName(Cell());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Every cell is focusable; it reports focused only while ShowsAsCursor holds for its
        // highlight.
        state.focusable = true;
        state.focused = ShowsAsCursor(Cell(), Cell().HighlightVisible());
        return state;
    }
};

// One triangle of a pair. It is no widget of its own: the pair's interface makes it and owns it.
class TriangleAccessible : public QAccessibleInterface {
public:
    // Holds the pair through a QPointer, which turns null when the pair widget is destroyed; every
    // method below checks for that.
    TriangleAccessible(sdTriangle* pair, int iLocation) : pair_(pair), location_(iLocation) {}

    bool isValid() const override { return !pair_.isNull(); }
    // The triangle has no QObject of its own, so it is reached only through the pair's interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return pair_ ? pair_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        // The parent is whatever interface the factories give the pair, which BoardFactory makes a
        // TrianglePairAccessible.
        return QAccessible::queryAccessibleInterface(pair_.data());
    }
    // A triangle is a leaf: no children, none at a point, and no focus child.
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !pair_) return {};
        return BoardAccessibility::TriangleName(*pair_, location_);
    }
    // Names are derived from the pair's state, so setting a text is ignored.
    void setText(QAccessible::Text, const QString&) override {}
    // Both triangles have the click area as their bounding box.
    QRect rect() const override {
        if (!pair_) return {};
        // The click area is in the pair's coordinates; it is moved to screen coordinates because
        // assistive technology works in those.
        const QRect area = sdTriangle::ClickArea(pair_->Zoom());
        return QRect(pair_->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!pair_) {
            state.invisible = true;
            return state;
        }
        // Offscreen follows invisible, so a hidden pair reports both triangles as neither shown
        // nor on screen.
        state.invisible = !pair_->isVisible();
        state.offscreen = state.invisible;
        state.focusable = true;
        state.focused = ShowsAsCursor(*pair_, pair_->HighlightVisible(location_));
        return state;
    }

private:
    QPointer<sdTriangle> pair_;
    const int location_;
};

// A triangle pair: a group of its two triangles, the upper one first.
class TrianglePairAccessible : public QAccessibleWidget {
public:
    explicit TrianglePairAccessible(sdTriangle* pair)
        : QAccessibleWidget(pair, QAccessible::Grouping) {
        // Each triangle is handed to the accessibility cache, which returns an Id; the Ids are
        // kept in child order, so kUpperRight lands at slot 0.
        for (const int location : {kUpperRight, kLowerLeft}) {
            auto* triangle = new TriangleAccessible(pair, location);
            children_[TriangleChildIndex(location)] =
                QAccessible::registerAccessibleInterface(triangle);
        }
    }
    ~TrianglePairAccessible() override {
        // The cache may have let the triangles go already when the program ends.
        for (const QAccessible::Id id : children_) {
            // An Id the cache has already let go of is skipped, so no interface is deleted twice.
            if (QAccessible::accessibleInterface(id) != nullptr) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }
    // Copying is deleted: each pair interface owns its two registered triangles, and a copy would
    // share their Ids.
    TrianglePairAccessible(const TrianglePairAccessible&) = delete;
    TrianglePairAccessible& operator=(const TrianglePairAccessible&) = delete;

    [[nodiscard]] const sdTriangle& Pair() const {
        return *static_cast<const sdTriangle*>(widget());
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return BoardAccessibility::PairName(Pair());
        return QAccessibleWidget::text(kind);
    }
    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= 2) return nullptr;
        // The Id is looked up each time, so a triangle the cache has dropped yields null instead
        // of a dangling pointer.
        return QAccessible::accessibleInterface(children_[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int index = 0; index < 2; ++index) {
            // Interfaces are compared by pointer against the current lookup of each stored Id.
            if (QAccessible::accessibleInterface(children_[static_cast<std::size_t>(index)]) ==
                child) {
                return index;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = Pair().mapFromGlobal(QPoint(x, y));
        // A point outside the click area hits no triangle. Inside it, LocationFromPoint chooses
        // the triangle, and TriangleChildIndex turns that choice into a child slot.
        if (!sdTriangle::ClickArea(Pair().Zoom()).contains(local)) return nullptr;
        return child(TriangleChildIndex(Pair().LocationFromPoint(local.x(), local.y())));
    }
    QAccessibleInterface* focusChild() const override {
        // The upper triangle is checked first; the first one whose highlight shows as the cursor
        // is the focus child.
        for (const int location : {kUpperRight, kLowerLeft}) {
            if (ShowsAsCursor(Pair(), Pair().HighlightVisible(location))) {
                return child(TriangleChildIndex(location));
            }
        }
        return nullptr;
    }

private:
    std::array<QAccessible::Id, 2> children_{};
};

QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
    // qobject_cast picks the interface by widget type; for any other object the factory returns
    // null, and Qt keeps looking elsewhere.
    if (auto* cell = qobject_cast<sdCell*>(object)) return new SquareCellAccessible(cell);
    if (auto* pair = qobject_cast<sdTriangle*>(object)) return new TrianglePairAccessible(pair);
    return nullptr;
}

Shown NotesOf(bool numberVisible, const std::function<bool(int)>& noteVisible) {
    Shown shown;
    // Notes are gathered in ascending order from 1 to kMaxNumber, one symbol each.
    if (numberVisible) return shown;
    for (int n = 1; n <= kMaxNumber; ++n) {
        if (noteVisible(n)) shown.notes << SymbolText(n);
    }
    return shown;
}

}  // namespace

QString BoardAccessibility::CellName(const sdCell& cell) {
    // The notes are gathered first; the other fields are filled after, and MarkColors needs only
    // the cell's own colours and repetition flag.
    Shown shown = NotesOf(cell.NumberVisible(), [&cell](int n) { return cell.NoteVisible(n); });
    shown.numberVisible = cell.NumberVisible();
    shown.number = cell.NumberText();
    shown.given = cell.IsStartingNumber();
    MarkColors(shown, cell.Colors(), cell.BackColor(), cell.IsPartOfSudokuX(), cell.Repeated());
    return tr("%1, %2").arg(PositionText(cell.Index()), ContentText(shown));
}

QString BoardAccessibility::TriangleName(const sdTriangle& pair, int iLocation) {
    Shown shown = NotesOf(pair.NumberVisible(iLocation),
                          [&pair, iLocation](int n) { return pair.NoteVisible(iLocation, n); });
    shown.numberVisible = pair.NumberVisible(iLocation);
    shown.number = pair.NumberText(iLocation);
    shown.given = pair.IsStartingNumber(iLocation);
    MarkColors(shown, pair.Colors(), pair.BackColor(iLocation), pair.IsPartOfSudokuX(iLocation),
               pair.Repeated(iLocation));
    const QString position = PositionText(pair.Index());
    const QString content = ContentText(shown);
    // Two whole phrases are used, not one phrase with a word slotted in, so each can be translated
    // as a whole.
    return iLocation == kUpperRight ? tr("%1, upper triangle, %2").arg(position, content)
                                    : tr("%1, lower triangle, %2").arg(position, content);
}

QString BoardAccessibility::PairName(const sdTriangle& pair) {
    return PositionText(pair.Index());
}

void InstallAccessibleInterfaces() {
    InstallAccessibleControls();
    QAccessible::installFactory(&BoardFactory);
}

void BoardAnnouncer::TellNameIfChanged(QObject& control, int index, int location,
                                       const QString& name) {
    // Places are keyed by index and location; a square cell uses location 0. The entry is made
    // empty the first time a place is seen.
    Told& told = names_[{index, location}];
    // A name counts as changed only for a control seen before. A control seen for the first time,
    // such as a new board's cell at a known place, is recorded without an event.
    const bool changed = told.control == &control && told.name != name;
    told.control = &control;
    told.name = name;
    if (!changed) return;
    QAccessibleEvent event(&control, QAccessible::NameChanged);
    // For a triangle, the event names the child slot, so the triangle is reported instead of the
    // whole pair.
    if (qobject_cast<sdTriangle*>(&control) != nullptr)
        event.setChild(TriangleChildIndex(location));
    QAccessible::updateAccessibility(&event);
}

void BoardAnnouncer::Announce(const BoardControls& board, int cursorIndex, int cursorLocation) {
    // Nothing is built or stored while no assistive technology listens, so names_ can still hold
    // names from before it started.
    if (!QAccessible::isActive()) return;
    for (const auto& [index, cell] : board.ceCell)
        TellNameIfChanged(*cell, index, 0, BoardAccessibility::CellName(*cell));
    for (const auto& [index, pair] : board.ceTriangle) {
        for (const int location : {kUpperRight, kLowerLeft}) {
            TellNameIfChanged(*pair, index, location,
                              BoardAccessibility::TriangleName(*pair, location));
        }
    }

    // The cursor index is looked up as a square cell first. Only if there is none is it looked up
    // as a triangle pair with the given location; a square cell always uses location 0.
    QWidget* cursor = board.ceCell(cursorIndex);
    int location = 0;
    if (cursor == nullptr) {
        cursor = board.ceTriangle(cursorIndex);
        location = cursorLocation;
    }
    if (cursor == nullptr || cursor->isHidden() || !cursor->window()->isActiveWindow()) {
        focus_.reset();  // told again once it shows in the active window
        return;
    }
    const std::pair<const QObject*, int> place{cursor, location};
    // Focus is compared by control and location, so moving between the two triangles of one pair
    // counts as a move.
    if (focus_ == place) return;
    focus_ = place;
    QAccessibleEvent event(cursor, QAccessible::Focus);
    if (qobject_cast<sdTriangle*>(cursor) != nullptr) event.setChild(TriangleChildIndex(location));
    QAccessible::updateAccessibility(&event);
}

}  // namespace tessaly
