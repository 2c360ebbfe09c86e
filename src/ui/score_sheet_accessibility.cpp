#include "ui/score_sheet_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "ui/child_events.h"
#include "ui/scale_window.h"
#include "ui/score_sheet_dialog.h"
#include "ui/spoken_words.h"

namespace corvanda::ui {
namespace {

constexpr int kColumns = 2;  // the person's totals, the computer's
constexpr int kSheetRows = static_cast<int>(std::tuple_size_v<decltype(ScoreSheet::rows)>);

// A rectangle in the window's design pixels, on the screen at the scale the window is drawn at.
QRect OnScreen(const ScoreSheetDialog& dialog, const QRect& design) {
    const QRect scaled = ScaledRect(design, dialog.Scale());
    return {dialog.mapToGlobal(scaled.topLeft()), scaled.size()};
}

// Where the rows may stand: the table's own place.
QRect RowsArea() { return ScoreSheetDialog::CellRect(0, 0).united(ScoreSheetDialog::CellRect(kSheetRows - 1, 1)); }

// A cell's place among the table's children: row by row.
int CellIndex(int row, int column) { return row * kColumns + column; }

QString CellWords(int value, bool struck, Language lang) {
    const QString number = QString::number(value);
    return struck ? number + ", " + spoken::kStruck.In(lang) : number;
}

// The table's rows as assistive tools were last told of them: for each row shown, in order, its
// row on the sheet and the words of its two cells. Events describe the change from this to the
// sheet as it is now, and a cell stays valid until a tool has been told that it left (Qt's bridge
// drops the removal of an item that no longer counts as valid).
struct Seen {
    std::vector<int> sheetRows;
    std::vector<std::array<QString, kColumns>> words;
    int Rows() const { return static_cast<int>(sheetRows.size()); }
};

Seen Take(const ScoreSheetDialog& dialog) {
    const Game& game = dialog.GameState();
    const ScoreSheet& sheet = game.GetMatch().Sheet();
    const Language lang = game.Lang();
    Seen seen;
    for (int k = 0; k < kSheetRows; ++k) {
        const ScoreSheet::Row& row = sheet.rows[static_cast<std::size_t>(k)];
        if (!row.shown) continue;
        const bool struck = k < static_cast<int>(sheet.struck.size()) && sheet.struck[static_cast<std::size_t>(k)];
        seen.sheetRows.push_back(k);
        seen.words.push_back({CellWords(row.player, struck, lang), CellWords(row.computer, struck, lang)});
    }
    return seen;
}

class SheetInterface;
SheetInterface* InterfaceOf(const ScoreSheetDialog* dialog);

// An interface of the sheet's own making, standing for no widget of its own.
class PartInterface : public QAccessibleInterface {
public:
    explicit PartInterface(ScoreSheetDialog* dialog) : dialog_(dialog) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return dialog_ ? dialog_->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    const ScoreSheetDialog* Dialog() const { return dialog_.data(); }

protected:
    QPointer<ScoreSheetDialog> dialog_;
};

// One number on the sheet, by its row in the table (rows shown only) and its column.
class CellInterface final : public PartInterface, public QAccessibleTableCellInterface {
public:
    CellInterface(ScoreSheetDialog* dialog, int row, int column) : PartInterface(dialog), row_(row), column_(column) {}

    bool isValid() const override;
    QAccessibleInterface* parent() const override { return table(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    int row_;
    int column_;
};

// The rows: its children are its cells, row by row; its column headers are the headings the
// window shows. Nothing in it can be selected.
class TableInterface final : public PartInterface, public QAccessibleTableInterface {
public:
    using PartInterface::PartInterface;

    bool isValid() const override { return !dialog_.isNull(); }
    QAccessibleInterface* parent() const override {
        return dialog_ ? QAccessible::queryAccessibleInterface(dialog_.data()) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        return index < 0 ? nullptr : cellAt(index / kColumns, index % kColumns);
    }
    int childCount() const override { return rowCount() * kColumns; }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && dialog_ ? dialog_->windowTitle() : QString();
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invalid = !isValid();
        return s;
    }
    QRect rect() const override { return dialog_ ? OnScreen(*dialog_, RowsArea()) : QRect(); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        return dialog_ && column >= 0 && column < kColumns ? dialog_->Heading(column)->text() : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return kColumns; }
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The table's parts are kept by the window's interface, which sends these events itself.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

// The window: its headings, the table of rows, then its button.
class SheetInterface final : public QAccessibleWidget, public QAccessible::ActivationObserver {
public:
    explicit SheetInterface(ScoreSheetDialog* dialog)
        : QAccessibleWidget(dialog, QAccessible::Dialog), seen_(Take(*dialog)) {
        QAccessible::installActivationObserver(this);
    }
    ~SheetInterface() override {
        QAccessible::removeActivationObserver(this);
        for (const auto& row : cells_)
            for (const QAccessible::Id id : row)
                if (id) QAccessible::deleteAccessibleInterface(id);
        if (table_) QAccessible::deleteAccessibleInterface(table_);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    QAccessibleInterface* Table() const;
    QAccessibleInterface* Cell(int row, int column) const;
    // The rows as tools know them; while no tool listens, as the sheet is now.
    const Seen& Known() const {
        if (!QAccessible::isActive()) seen_ = Take(*Sheet());
        return seen_;
    }
    void Tell();
    // No changes were told while no tool listened: a tool that comes starts from the sheet as it is.
    void accessibilityActiveChanged(bool) override { seen_ = Take(*Sheet()); }

private:
    ScoreSheetDialog* Sheet() const { return static_cast<ScoreSheetDialog*>(widget()); }
    // Just after the headings.
    int TableIndex() const {
        return QAccessibleWidget::indexOfChild(
                   QAccessible::queryAccessibleInterface(const_cast<QLabel*>(Sheet()->Heading(kColumns - 1)))) +
               1;
    }
    void Forget(int row, int column);
    void Send(QAccessibleInterface* face, QAccessible::Event type) const {
        QAccessibleEvent event(face, type);
        QAccessible::updateAccessibility(&event);
    }
    void SendModelChange(QAccessibleTableModelChangeEvent::ModelChangeType type, int firstRow, int lastRow) const;

    mutable QAccessible::Id table_ = 0;  // made when first asked for, owned by Qt's cache
    mutable std::array<std::array<QAccessible::Id, kColumns>, kSheetRows> cells_{};
    mutable Seen seen_;
};

bool CellInterface::isValid() const {
    if (!dialog_) return false;
    const SheetInterface* face = InterfaceOf(dialog_);
    return face && row_ < face->Known().Rows();
}

QString CellInterface::text(QAccessible::Text t) const {
    if (!isValid() || t != QAccessible::Name) return {};
    return InterfaceOf(dialog_)->Known().words[static_cast<std::size_t>(row_)][static_cast<std::size_t>(column_)];
}

QAccessible::State CellInterface::state() const {
    QAccessible::State s;
    s.invalid = !isValid();
    return s;
}

QRect CellInterface::rect() const {
    if (!isValid()) return {};
    const int sheetRow = InterfaceOf(dialog_)->Known().sheetRows[static_cast<std::size_t>(row_)];
    return OnScreen(*dialog_, ScoreSheetDialog::CellRect(sheetRow, column_));
}

QList<QAccessibleInterface*> CellInterface::columnHeaderCells() const {
    if (!dialog_) return {};
    return {QAccessible::queryAccessibleInterface(const_cast<QLabel*>(dialog_->Heading(column_)))};
}

QAccessibleInterface* CellInterface::table() const {
    const SheetInterface* face = dialog_ ? InterfaceOf(dialog_) : nullptr;
    return face ? face->Table() : nullptr;
}

int TableInterface::rowCount() const {
    const SheetInterface* face = dialog_ ? InterfaceOf(dialog_) : nullptr;
    return face ? face->Known().Rows() : 0;
}

QAccessibleInterface* TableInterface::cellAt(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= kColumns) return nullptr;
    return InterfaceOf(dialog_)->Cell(row, column);
}

int TableInterface::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = dynamic_cast<const CellInterface*>(child);
    if (!cell || cell->Dialog() != Dialog() || !cell->isValid()) return -1;
    return CellIndex(cell->rowIndex(), cell->columnIndex());
}

QAccessibleInterface* TableInterface::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* cell = child(i); cell && cell->rect().contains(x, y)) return cell;
    return nullptr;
}

QAccessibleInterface* SheetInterface::Table() const {
    if (!table_) table_ = QAccessible::registerAccessibleInterface(new TableInterface(Sheet()));
    return QAccessible::accessibleInterface(table_);
}

QAccessibleInterface* SheetInterface::Cell(int row, int column) const {
    QAccessible::Id& id = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    if (!id) id = QAccessible::registerAccessibleInterface(new CellInterface(Sheet(), row, column));
    return QAccessible::accessibleInterface(id);
}

// A cell that left is made anew if its row comes again: a tool never finds an old row's words
// kept under the new row's name.
void SheetInterface::Forget(int row, int column) {
    QAccessible::Id& id = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    if (id) QAccessible::deleteAccessibleInterface(id);
    id = 0;
}

QAccessibleInterface* SheetInterface::child(int index) const {
    const int table = TableIndex();
    if (index < 0) return nullptr;
    if (index == table) return Table();
    return QAccessibleWidget::child(index > table ? index - 1 : index);
}

int SheetInterface::indexOfChild(const QAccessibleInterface* child) const {
    if (const auto* table = dynamic_cast<const TableInterface*>(child))
        return table->Dialog() == Sheet() ? TableIndex() : -1;
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    if (widgetIndex < 0) return -1;
    return widgetIndex >= TableIndex() ? widgetIndex + 1 : widgetIndex;
}

QAccessibleInterface* SheetInterface::childAt(int x, int y) const {
    for (int index = 0; index < childCount(); ++index)
        if (QAccessibleInterface* part = child(index); part && part->isValid() && part->rect().contains(x, y))
            return part;
    return nullptr;
}

void SheetInterface::SendModelChange(QAccessibleTableModelChangeEvent::ModelChangeType type, int firstRow,
                                     int lastRow) const {
    QAccessibleTableModelChangeEvent event(Table(), type);
    event.setFirstRow(firstRow);
    event.setLastRow(lastRow);
    event.setFirstColumn(0);
    event.setLastColumn(kColumns - 1);
    QAccessible::updateAccessibility(&event);
}

// Rows that left are told first, the last first, each cell while it still stands in the table;
// then the rows that came; then the cells whose words changed (a row struck, the rows of a
// scrolled sheet, another language).
void SheetInterface::Tell() {
    Seen now = Take(*Sheet());
    const int before = seen_.Rows();
    const int after = now.Rows();
    for (int row = before - 1; row >= after; --row) {
        for (int column = kColumns - 1; column >= 0; --column)
            TellChildRemoved(*Cell(row, column), CellIndex(row, column));
        seen_.sheetRows.pop_back();
        seen_.words.pop_back();
        for (int column = 0; column < kColumns; ++column) Forget(row, column);
    }
    if (after < before) SendModelChange(QAccessibleTableModelChangeEvent::RowsRemoved, after, before - 1);

    const Seen was = seen_;
    seen_ = std::move(now);
    for (int row = before; row < after; ++row)
        for (int column = 0; column < kColumns; ++column) TellChildAdded(*Cell(row, column), CellIndex(row, column));
    if (after > before) SendModelChange(QAccessibleTableModelChangeEvent::RowsInserted, before, after - 1);

    int firstChanged = -1;
    int lastChanged = -1;
    for (int row = 0; row < was.Rows(); ++row)
        for (int column = 0; column < kColumns; ++column) {
            const auto r = static_cast<std::size_t>(row);
            const auto c = static_cast<std::size_t>(column);
            if (was.words[r][c] == seen_.words[r][c]) continue;
            Send(Cell(row, column), QAccessible::NameChanged);
            if (firstChanged < 0) firstChanged = row;
            lastChanged = row;
        }
    if (firstChanged >= 0) SendModelChange(QAccessibleTableModelChangeEvent::DataChanged, firstChanged, lastChanged);
}

QAccessibleInterface* Factory(const QString& key, QObject* object) {
    if (key != QLatin1String(ScoreSheetDialog::staticMetaObject.className())) return nullptr;
    auto* dialog = qobject_cast<ScoreSheetDialog*>(object);
    return dialog ? new SheetInterface(dialog) : nullptr;
}

SheetInterface* InterfaceOf(const ScoreSheetDialog* dialog) {
    return dynamic_cast<SheetInterface*>(
        QAccessible::queryAccessibleInterface(const_cast<ScoreSheetDialog*>(dialog)));
}

}  // namespace

void InstallScoreSheetAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

void NotifyScoreSheetChanged(ScoreSheetDialog& dialog) {
    // Building interfaces costs something; without an assistive tool listening there is no one to tell.
    if (!QAccessible::isActive()) return;
    if (SheetInterface* face = InterfaceOf(&dialog)) face->Tell();
}

}  // namespace corvanda::ui
