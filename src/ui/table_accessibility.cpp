/*
 * Gives assistive tools a tree of the table's painted parts, which are not widgets. Through the
 * installed factory Qt makes a TableInterface for the table, and that makes a NodeInterface for a
 * part when it is first asked for. Which parts exist, and in what order, is answered from a
 * snapshot of what tools were last told; names, states and places are read from the table at the
 * time of the call. After a change in the game, NotifyTableChanged compares a new snapshot with
 * the old one and sends the differences as events: removals, then additions, then changed names,
 * descriptions and states.
 */
#include "ui/table_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <algorithm>
#include <array>
#include <vector>

#include "ui/child_events.h"
#include "ui/spoken_words.h"
#include "ui/table_tree.h"
#include "ui/table_widget.h"

namespace corvanda::ui {
namespace {

// The parts that hold others; the panel's four never change.
constexpr std::array<int, 3> kChanging = {tree::kRoot, tree::kHand, tree::kBoard};

// What assistive tools were last told of the table. Events describe the change from this to the
// game's state now, and an item stays valid, with its place in its group, until a tool has been
// told that it left: Qt's bridge drops the removal of an item that no longer counts as valid.
struct Seen {
    std::array<std::vector<int>, 4> children;  // by kRoot, kHand, kBoard, kPanel
    std::array<QString, tree::kNodeCount> names;
    std::array<QString, tree::kNodeCount> descriptions;
    std::array<bool, tree::kNodeCount> disabled{};
    long deal = -1;

    // Takes the four groups only: kRoot gives 0, kHand 1, and kPanel 3, which relies on kHand,
    // kBoard and kPanel being numbered one after another.
    static int Group(int node) { return node == tree::kRoot ? 0 : node - tree::kHand + 1; }
    const std::vector<int>& Of(int node) const { return children[static_cast<std::size_t>(Group(node))]; }
    std::vector<int>& Of(int node) { return children[static_cast<std::size_t>(Group(node))]; }
    // A node is held while it stands in its parent's list; names and descriptions are kept for the
    // others too, so they say nothing about presence.
    bool Holds(int node) const {
        const std::vector<int>& in = Of(tree::ParentOf(node));
        return std::find(in.begin(), in.end(), node) != in.end();
    }
};

// Reads each node's texts and state, present or not, so that two snapshots can be compared by node
// number.
Seen Take(const TableWidget& table) {
    Seen seen;
    for (const int group : {tree::kRoot, tree::kHand, tree::kBoard, tree::kPanel})
        seen.Of(group) = tree::Children(table, group);
    for (int node = 0; node < tree::kNodeCount; ++node) {
        ::corvanda::Item(seen.names, node) = tree::Name(table, node);
        ::corvanda::Item(seen.descriptions, node) = tree::Description(table, node);
        ::corvanda::Item(seen.disabled, node) = tree::State(table, node).disabled;
    }
    seen.deal = table.GameState().HandsDealt();
    return seen;
}

class TableInterface;
TableInterface* InterfaceOf(const TableWidget* table);

// One part of the table, known only by its number. It has no QObject of its own, so object() is
// null and the window is the table's; the focus is answered by the table's interface, not here.
class NodeInterface final : public QAccessibleInterface {
public:
    NodeInterface(TableWidget* table, int node) : table_(table), node_(node) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_ ? table_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override { return tree::Role(node_); }
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QRect rect() const override;

    const TableWidget* Table() const { return table_.data(); }
    int Node() const { return node_; }

private:
    // Turns null when the table is destroyed, after which the part answers as invalid instead of
    // reaching a dead widget.
    QPointer<TableWidget> table_;
    int node_;
};

// The table: its parts first, then its child widgets (the draw button) as Qt gives them.
class TableInterface final : public QAccessibleWidget, public QAccessible::ActivationObserver {
public:
    explicit TableInterface(TableWidget* table) : QAccessibleWidget(table, QAccessible::Pane), seen_(Take(*table)) {
        QAccessible::installActivationObserver(this);
    }
    // The observer goes first, so that Qt cannot call back into a dying object. Parts have no
    // QObject whose end would clear them from Qt's cache, so they are deleted here by id; an id of
    // 0 was never made.
    ~TableInterface() override {
        QAccessible::removeActivationObserver(this);
        for (const QAccessible::Id id : ids_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return spoken::kTable.In(Table()->GameState().Lang());
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return OwnCount() + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* Item(int node) const;
    // The parts inside a node as tools know them; while no tool listens, as the game is now.
    const Seen& Known() const {
        // The reference returned leads into seen_, which another call may refill while no tool
        // listens: keep no iterator from it across calls.
        if (!QAccessible::isActive()) seen_ = Take(*Table());
        return seen_;
    }
    void Tell();
    // No changes were told while no tool listened: a tool that comes starts from the game as it is.
    void accessibilityActiveChanged(bool) override { seen_ = Take(*Table()); }

private:
    // The cast holds because Factory makes this interface only for a TableWidget.
    TableWidget* Table() const { return static_cast<TableWidget*>(widget()); }
    int OwnCount() const { return static_cast<int>(Known().Of(tree::kRoot).size()); }
    using Changes = std::array<std::vector<ChildChange>, kChanging.size()>;  // by the groups of kChanging

    void Send(int node, QAccessible::Event type) const;
    void TellRemoved(const Changes& changes);
    void TellAdded(const Changes& changes);
    void TellChanged(const Seen& before);

    mutable std::array<QAccessible::Id, tree::kNodeCount> ids_{};  // made when first asked for, owned by Qt's cache
    mutable Seen seen_;
};

// While a tool listens this follows the snapshot, not the game: a tile already played stays valid
// until TellRemoved has told of it and erased it.
bool NodeInterface::isValid() const {
    if (!table_) return false;
    const TableInterface* face = InterfaceOf(table_);
    return face && face->Known().Holds(node_);
}

// Asks nothing about validity, so a part that has left can still name its parent. Parts directly
// under the root have the table's own interface as parent, the others a group's item.
QAccessibleInterface* NodeInterface::parent() const {
    if (!table_) return nullptr;
    const int parent = tree::ParentOf(node_);
    if (parent == tree::kRoot) return QAccessible::queryAccessibleInterface(table_.data());
    return InterfaceOf(table_)->Item(parent);
}

QAccessibleInterface* NodeInterface::child(int index) const {
    if (!isValid()) return nullptr;
    const TableInterface* face = InterfaceOf(table_);
    const std::vector<int>& children = face->Known().Of(node_);
    if (node_ < tree::kHand || node_ > tree::kPanel || index < 0 || index >= static_cast<int>(children.size()))
        return nullptr;
    return face->Item(children[static_cast<std::size_t>(index)]);
}

int NodeInterface::childCount() const {
    if (!isValid() || node_ < tree::kHand || node_ > tree::kPanel) return 0;
    return static_cast<int>(InterfaceOf(table_)->Known().Of(node_).size());
}

// Refuses widgets, parts of another table, parts that have left and parts of another group. What
// passes is in the list for certain, so the search cannot run to its end.
int NodeInterface::indexOfChild(const QAccessibleInterface* child) const {
    const auto* item = dynamic_cast<const NodeInterface*>(child);
    if (!item || item->Table() != Table() || !item->isValid() || tree::ParentOf(item->Node()) != node_) return -1;
    const std::vector<int>& children = InterfaceOf(table_)->Known().Of(node_);
    return static_cast<int>(std::find(children.begin(), children.end(), item->Node()) - children.begin());
}

// The point is in screen coordinates, as rect() is. Looks one level down only, and where children
// overlap the earlier one wins.
QAccessibleInterface* NodeInterface::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* item = child(i); item && item->rect().contains(x, y)) return item;
    return nullptr;
}

QString NodeInterface::text(QAccessible::Text t) const {
    if (!isValid()) return {};
    switch (t) {
        case QAccessible::Name: return tree::Name(*table_, node_);
        case QAccessible::Description: return tree::Description(*table_, node_);
        default: return {};
    }
}

// A part that has left reports itself invalid rather than a state read from a game it is no longer
// in.
QAccessible::State NodeInterface::state() const {
    if (!isValid()) {
        QAccessible::State s;
        s.invalid = true;
        return s;
    }
    return tree::State(*table_, node_);
}

QRect NodeInterface::rect() const {
    if (!isValid()) return {};
    // The table's scale is applied first, then the corner is moved to the screen; the size needs
    // no mapping.
    const QRect local = table_->Scaled(tree::LocalRect(*table_, node_));
    return {table_->mapToGlobal(local.topLeft()), local.size()};
}

// Makes the part's interface on first use and hands it to Qt's cache; the kept id gives the same
// object each time after. The array accessor is written ::corvanda::Item because the plain name
// would find this method.
QAccessibleInterface* TableInterface::Item(int node) const {
    if (!::corvanda::Item(ids_, node)) ::corvanda::Item(ids_, node) = QAccessible::registerAccessibleInterface(new NodeInterface(Table(), node));
    return QAccessible::accessibleInterface(::corvanda::Item(ids_, node));
}

// With three own parts, indexes 0 to 2 are those and index 3 asks the base class for child widget
// 0.
QAccessibleInterface* TableInterface::child(int index) const {
    const std::vector<int>& own = Known().Of(tree::kRoot);
    if (index < 0) return nullptr;
    if (index < static_cast<int>(own.size())) return Item(own[static_cast<std::size_t>(index)]);
    return QAccessibleWidget::child(index - OwnCount());
}

int TableInterface::indexOfChild(const QAccessibleInterface* child) const {
    if (const auto* item = dynamic_cast<const NodeInterface*>(child)) {
        if (item->Table() != Table() || !item->isValid() || tree::ParentOf(item->Node()) != tree::kRoot) return -1;
        const std::vector<int>& own = Known().Of(tree::kRoot);
        return static_cast<int>(std::find(own.begin(), own.end(), item->Node()) - own.begin());
    }
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    // A widget not found must stay -1: with three own parts, adding the count would give 2, the
    // place of a real part.
    return widgetIndex < 0 ? -1 : OwnCount() + widgetIndex;
}

// The draw button stands inside the panel's frame, so the child widgets are looked for first.
// (QAccessibleWidget::childAt would go through this class's child(), own parts first, and find
// the panel.)
QAccessibleInterface* TableInterface::childAt(int x, int y) const {
    const int own = OwnCount();
    for (int index = own; index < childCount(); ++index)
        if (QAccessibleInterface* widget = child(index); widget && widget->isValid() && widget->rect().contains(x, y))
            return widget;
    for (int index = 0; index < own; ++index)
        if (QAccessibleInterface* part = child(index); part->rect().contains(x, y)) return part;
    return nullptr;
}

// A chosen end of the board comes before the focused tile, and both before a child widget with the
// keyboard focus.
QAccessibleInterface* TableInterface::focusChild() const {
    if (const std::optional<int> side = Table()->ChosenSide()) return Item(tree::kLeftEnd + *side);
    // The node follows from the tile and not from its slot, so a tile moved within the hand keeps
    // its node.
    if (const std::optional<Slot> slot = Table()->FocusSlot())
        return Item(TileNumber(Table()->GameState().PlayerHand()[*slot]) - 1);
    return QAccessibleWidget::focusChild();
}

void TableInterface::Send(int node, QAccessible::Event type) const {
    QAccessibleEvent event(Item(node), type);
    QAccessible::updateAccessibility(&event);
}

// Each part that left is told while it still stands in its group, at its place there.
void TableInterface::TellRemoved(const Changes& changes) {
    for (std::size_t g = 0; g < kChanging.size(); ++g)
        for (const ChildChange& change : changes[g]) {
            if (change.added) continue;
            TellChildRemoved(*Item(change.item), change.index);
            // Erased only after the event, and one at a time, so each index counts in the list as
            // the earlier erasures left it. Taking index 2 and then 0 from 4, 9, 12 leaves 9.
            std::vector<int>& known = seen_.Of(kChanging[g]);
            known.erase(known.begin() + change.index);
        }
}

// Needs seen_ to be the new snapshot already, or the added parts would count as invalid when a
// tool asks about them.
void TableInterface::TellAdded(const Changes& changes) {
    for (const std::vector<ChildChange>& group : changes)
        for (const ChildChange& change : group) {
            if (!change.added) continue;
            TellChildAdded(*Item(change.item), change.index);
            // A notice read out as it appears (a screen reader speaks a notification on showing).
            if (tree::Role(change.item) == QAccessible::Notification) Send(change.item, QAccessible::ObjectShow);
        }
}

void TableInterface::TellChanged(const Seen& before) {
    for (int node = 0; node < tree::kNodeCount; ++node) {
        // Only parts present both before and now can have changed; one just added is read afresh
        // by the tool, and one that left has nothing more to say.
        if (!seen_.Holds(node) || !before.Holds(node)) continue;
        if (::corvanda::Item(seen_.names, node) != ::corvanda::Item(before.names, node)) Send(node, QAccessible::NameChanged);
        if (::corvanda::Item(seen_.descriptions, node) != ::corvanda::Item(before.descriptions, node)) Send(node, QAccessible::DescriptionChanged);
        if (::corvanda::Item(seen_.disabled, node) != ::corvanda::Item(before.disabled, node)) {
            QAccessible::State changed;
            // The event's state marks which flags changed, not their new values, so this is true
            // for a part enabled as well as for one disabled. The tool reads the new value from
            // state().
            changed.disabled = true;
            QAccessibleStateChangeEvent event(Item(node), changed);
            QAccessible::updateAccessibility(&event);
        }
    }
}

// A new deal takes the whole hand away, even the tiles dealt again.
void TableInterface::Tell() {
    // A copy, since TellRemoved erases from seen_ as it goes, while the comparisons here and in
    // TellChanged need the old snapshot whole.
    const Seen before = seen_;
    Seen now = Take(*Table());
    Changes changes;
    for (std::size_t g = 0; g < kChanging.size(); ++g) {
        const int group = kChanging[g];
        // If tiles 3 and 5 are followed by a new deal with 5 and 9, then 5 is told as removed and
        // added again; within one deal it would simply stay.
        const bool newDeal = group == tree::kHand && now.deal != before.deal;
        changes[g] = ChildChanges(before.Of(group), now.Of(group), newDeal);
    }
    TellRemoved(changes);
    // The switch stands between the two steps because removals are told against the old snapshot
    // and additions against the new one.
    seen_ = std::move(now);
    TellAdded(changes);
    TellChanged(before);
}

// Qt asks with a class name and goes on to other factories on null, so other widgets keep their
// usual interfaces. The new interface belongs to Qt's cache.
QAccessibleInterface* Factory(const QString& key, QObject* object) {
    if (key != QLatin1String(TableWidget::staticMetaObject.className())) return nullptr;
    auto* table = qobject_cast<TableWidget*>(object);
    return table ? new TableInterface(table) : nullptr;
}

// Qt makes the interface on the first query and returns the cached one later. The cast gives null
// if the table's interface is of another kind, as it would be without the factory installed.
TableInterface* InterfaceOf(const TableWidget* table) {
    return dynamic_cast<TableInterface*>(QAccessible::queryAccessibleInterface(const_cast<TableWidget*>(table)));
}

}  // namespace

// The static makes repeated calls install the factory once. Call it before a table's interface is
// first queried, since Qt keeps the one it has already made.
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
    TableInterface* face = InterfaceOf(&table);
    if (!face) return;
    QAccessibleInterface* focus = face->focusChild();
    // With nothing focused inside, the event names the table itself.
    QAccessibleEvent event(focus ? focus : face, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

// To be called after the game has changed, as Tell reads its state at that moment. Changes skipped
// while no tool listens are not lost: the snapshot is taken anew when one comes.
void NotifyTableChanged(TableWidget& table) {
    if (!QAccessible::isActive()) return;
    if (TableInterface* face = InterfaceOf(&table)) face->Tell();
}

}  // namespace corvanda::ui
