#include "ui/table_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <array>

#include "core/places.h"
#include "ui/table_widget.h"
#include "ui/ui_style.h"

namespace corvanda::ui {
namespace {

// The table's own children, by a fixed number: hand slots 1..20 first, then the rest. Only the
// tiles the hand holds are children at any moment.
constexpr int kFirstFixed = 20;
enum Fixed { kLeftEnd = kFirstFixed, kRightEnd, kBoneyard, kComputerHand, kPlayerTotal, kComputerTotal, kItems };
constexpr int kFixedCount = kItems - kFirstFixed;

// Heard, never shown, so they stand apart from the window's text table.
struct Words {
    const char* spanish;
    const char* english;
    QString In(Language lang) const { return QString::fromUtf8(lang == Language::English ? english : spanish); }
};
constexpr Words kCanBePlayed{"se puede jugar", "can be played"};
constexpr Words kCannotBePlayed{"no se puede jugar", "cannot be played"};
constexpr Words kLeftEndName{"Extremo izquierdo", "Left end"};
constexpr Words kRightEndName{"Extremo derecho", "Right end"};
constexpr Words kBoneyardName{"Pozo", "Boneyard"};
constexpr Words kComputerHandName{"Fichas de la computadora", "Computer's tiles"};

bool Playable(const TableWidget& table, int slot) {
    const auto places = table.PlacesFor(slot);
    return places[0] >= 0 || places[1] >= 0;
}

class ItemInterface final : public QAccessibleInterface {
public:
    ItemInterface(TableWidget* table, int id) : table_(table), id_(id) {}

    bool isValid() const override { return table_ && (id_ >= kFirstFixed || id_ < Game().PlayerHand().Count()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_ ? table_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(table_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override { return id_ < kFirstFixed ? QAccessible::ListItem : QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QRect rect() const override;

    const TableWidget* Table() const { return table_.data(); }
    int Id() const { return id_; }

private:
    const corvanda::Game& Game() const { return table_->GameState(); }
    int Slot() const { return id_ + 1; }
    QString Value() const;
    QString Name() const;
    QRect LocalRect() const;

    QPointer<TableWidget> table_;
    int id_;
};

QString ItemInterface::Value() const {
    const corvanda::Game& game = Game();
    switch (id_) {
        case kLeftEnd: return QString::number(game.FindArmEnd(Side::Left).value);
        case kRightEnd: return QString::number(game.FindArmEnd(Side::Right).value);
        case kBoneyard: return QString::number(game.GetPosition().Bones().Shown());
        case kComputerHand: return QString::number(game.ComputerHand().Count());
        case kPlayerTotal: return ToQString(game.TotalText(Seat::Person));
        case kComputerTotal: return ToQString(game.TotalText(Seat::Computer));
        default: break;
    }
    const Tile tile = game.PlayerHand()[Slot()];
    return QStringLiteral("%1-%2").arg(tile.Low).arg(tile.High);
}

QString ItemInterface::Name() const {
    const Language lang = Game().Lang();
    switch (id_) {
        case kLeftEnd: return kLeftEndName.In(lang) + ": " + Value();
        case kRightEnd: return kRightEndName.In(lang) + ": " + Value();
        case kBoneyard: return kBoneyardName.In(lang) + ": " + Value();
        case kComputerHand: return kComputerHandName.In(lang) + ": " + Value();
        case kPlayerTotal: return TrQ(Text::TotalsPlayer, lang) + " " + Value();
        case kComputerTotal: return TrQ(Text::TotalsComputer, lang) + " " + Value();
        default: return Value();
    }
}

QString ItemInterface::text(QAccessible::Text t) const {
    if (!isValid()) return {};
    switch (t) {
        case QAccessible::Name: return Name();
        case QAccessible::Value: return Value();
        case QAccessible::Description:
            if (id_ >= kFirstFixed) return {};
            return (Playable(*table_, Slot()) ? kCanBePlayed : kCannotBePlayed).In(Game().Lang());
        default: return {};
    }
}

QAccessible::State ItemInterface::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    if (id_ < kFirstFixed) {
        s.focusable = s.selectable = true;
        s.focused = table_->FocusSlot() == Slot();
        s.selected = table_->ChosenSlot() == Slot();
        s.disabled = !Playable(*table_, Slot());
    } else if (id_ == kLeftEnd || id_ == kRightEnd) {
        s.focused = table_->ChosenSide() == id_ - kLeftEnd;
    }
    s.readOnly = id_ >= kFirstFixed;
    return s;
}

QRect ItemInterface::LocalRect() const {
    const corvanda::Game& game = Game();
    switch (id_) {
        case kLeftEnd:
        case kRightEnd: {
            const int cell = game.FindArmEnd(static_cast<Side>(id_ - kLeftEnd)).cell;
            if (cell < 0) return {};
            return TableWidget::CellRect(game.Cells()[static_cast<std::size_t>(cell)]);
        }
        case kBoneyard: return TableWidget::BoneyardRect();
        case kComputerHand: {
            QRect all;
            for (int s = 1; s <= game.ComputerHand().Count(); ++s)
                all |= QRect(ComputerTilePlace(s).x, ComputerTilePlace(s).y, 2 * kCellSize, kCellSize);
            return all;
        }
        case kPlayerTotal: return TableWidget::TotalRect(0);
        case kComputerTotal: return TableWidget::TotalRect(1);
        default: return TableWidget::SlotRect(Slot());
    }
}

QRect ItemInterface::rect() const {
    if (!isValid()) return {};
    const QRect local = LocalRect();
    return {table_->mapToGlobal(local.topLeft()), local.size()};
}

// The table: its own children first, then its child widgets (the draw button) as Qt gives them.
class TableInterface final : public QAccessibleWidget {
public:
    explicit TableInterface(TableWidget* table) : QAccessibleWidget(table, QAccessible::Client) {}
    ~TableInterface() override {
        for (const QAccessible::Id id : ids_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return OwnCount() + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    int IndexOfItem(int id) const { return id < kFirstFixed ? id : Tiles() + id - kFirstFixed; }

private:
    TableWidget* Table() const { return static_cast<TableWidget*>(widget()); }
    int Tiles() const { return Table()->GameState().PlayerHand().Count(); }
    int OwnCount() const { return Tiles() + kFixedCount; }
    QAccessibleInterface* Item(int id) const;

    mutable std::array<QAccessible::Id, kItems> ids_{};  // created when first asked for, owned by Qt's cache
};

QAccessibleInterface* TableInterface::Item(int id) const {
    if (!ids_[id]) ids_[id] = QAccessible::registerAccessibleInterface(new ItemInterface(Table(), id));
    return QAccessible::accessibleInterface(ids_[id]);
}

QAccessibleInterface* TableInterface::child(int index) const {
    const int tiles = Tiles();
    if (index < 0) return nullptr;
    if (index < tiles) return Item(index);
    if (index < tiles + kFixedCount) return Item(kFirstFixed + index - tiles);
    return QAccessibleWidget::child(index - OwnCount());
}

int TableInterface::indexOfChild(const QAccessibleInterface* child) const {
    if (const auto* item = dynamic_cast<const ItemInterface*>(child)) {
        if (item->Table() != Table() || !item->isValid()) return -1;
        return IndexOfItem(item->Id());
    }
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    return widgetIndex < 0 ? -1 : OwnCount() + widgetIndex;
}

// The draw button stands inside the boneyard's frame, so the child widgets are looked for first.
// (QAccessibleWidget::childAt would go through this class's child(), own items first, and find
// the boneyard.)
QAccessibleInterface* TableInterface::childAt(int x, int y) const {
    const int own = OwnCount();
    for (int index = own; index < childCount(); ++index)
        if (QAccessibleInterface* widget = child(index); widget && widget->isValid() && widget->rect().contains(x, y))
            return widget;
    for (int index = 0; index < own; ++index)
        if (QAccessibleInterface* item = child(index); item->rect().contains(x, y)) return item;
    return nullptr;
}

QAccessibleInterface* TableInterface::focusChild() const {
    if (const std::optional<int> side = Table()->ChosenSide()) return Item(kLeftEnd + *side);
    if (const std::optional<int> slot = Table()->FocusSlot()) return Item(*slot - 1);
    return QAccessibleWidget::focusChild();
}

QAccessibleInterface* Factory(const QString& key, QObject* object) {
    if (key != QLatin1String(TableWidget::staticMetaObject.className())) return nullptr;
    auto* table = qobject_cast<TableWidget*>(object);
    return table ? new TableInterface(table) : nullptr;
}

TableInterface* InterfaceOf(TableWidget& table) {
    return dynamic_cast<TableInterface*>(QAccessible::queryAccessibleInterface(&table));
}

void Send(TableWidget& table, QAccessible::Event type, int child = -1) {
    QAccessibleEvent event(&table, type);
    if (child >= 0) event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void InstallTableAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

void NotifyFocus(TableWidget& table) {
    // Building interfaces costs something; without an assistive tool listening there is no one to tell.
    if (!QAccessible::isActive()) return;
    const TableInterface* face = InterfaceOf(table);
    if (!face) return;
    int child = -1;
    if (const std::optional<int> side = table.ChosenSide()) child = face->IndexOfItem(kLeftEnd + *side);
    else if (const std::optional<int> slot = table.FocusSlot()) child = face->IndexOfItem(*slot - 1);
    Send(table, QAccessible::Focus, child);
}

void NotifyTableChanged(TableWidget& table) {
    if (!QAccessible::isActive()) return;
    const TableInterface* face = InterfaceOf(table);
    if (!face) return;
    Send(table, QAccessible::ObjectReorder);
    for (int id = kFirstFixed; id < kItems; ++id) Send(table, QAccessible::NameChanged, face->IndexOfItem(id));
}

}  // namespace corvanda::ui
