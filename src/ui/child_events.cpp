#include "ui/child_events.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <algorithm>

namespace corvanda::ui {
namespace {

bool Holds(const std::vector<int>& items, int item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// An object on the accessibility bus as AT-SPI refers to it, (so): its application's name on
// the bus and its path there.
struct BusObject {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& out, const BusObject& object) {
    out.beginStructure();
    out << object.service << object.path;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, BusObject& object) {
    in.beginStructure();
    in >> object.service >> object.path;
    in.endStructure();
    return in;
}

// The bridge's own names: the connection it opens to the accessibility bus, and the paths it
// gives the application and every other interface (by the interface's id in Qt's cache).
constexpr QLatin1String kBridgeConnection("a11y");
constexpr QLatin1String kPathPrefix("/org/a11y/atspi/accessible/");
constexpr QLatin1String kRootPath("/org/a11y/atspi/accessible/root");

QString PathOf(QAccessibleInterface& face) {
    if (face.role() == QAccessible::Application) return kRootPath;
    return kPathPrefix + QString::number(QAccessible::uniqueId(&face));
}

// The children-changed signal as the bridge sends it, with the child's index; false when the
// bridge has no connection to send it on.
bool SendOnBridgeBus(QAccessibleInterface& child, int index, const QString& detail) {
    QDBusConnection bus(kBridgeConnection);
    QAccessibleInterface* parent = child.parent();
    if (!bus.isConnected() || !parent) return false;
    static const bool registered = (qDBusRegisterMetaType<BusObject>(), true);
    (void)registered;
    const auto object = [&bus](const QString& path) {
        return QVariant::fromValue(BusObject{bus.baseService(), QDBusObjectPath(path)});
    };
    QDBusMessage signal = QDBusMessage::createSignal(PathOf(*parent), QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("ChildrenChanged"));
    signal << detail << index << 0 << QVariant::fromValue(QDBusVariant(object(PathOf(child)))) << object(kRootPath);
    return bus.send(signal);
}

void Tell(QAccessibleInterface& child, int index, QAccessible::Event type, const QString& detail) {
    if (SendOnBridgeBus(child, index, detail)) return;
    QAccessibleEvent event(&child, type);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

std::vector<ChildChange> ChildChanges(const std::vector<int>& before, const std::vector<int>& after,
                                      bool replaceAll) {
    std::vector<ChildChange> changes;
    // The last first: every item that left before this one stood after it, so it still stands at
    // its old index.
    for (int index = static_cast<int>(before.size()) - 1; index >= 0; --index) {
        const int item = before[static_cast<std::size_t>(index)];
        if (replaceAll || !Holds(after, item)) changes.push_back({item, index, false});
    }
    // The first first: every item before this one in `after` already stands where it will.
    for (int index = 0; index < static_cast<int>(after.size()); ++index) {
        const int item = after[static_cast<std::size_t>(index)];
        if (replaceAll || !Holds(before, item)) changes.push_back({item, index, true});
    }
    return changes;
}

void TellChildRemoved(QAccessibleInterface& child, int index) {
    Tell(child, index, QAccessible::ObjectDestroyed, QStringLiteral("remove"));
}

void TellChildAdded(QAccessibleInterface& child, int index) {
    Tell(child, index, QAccessible::ObjectCreated, QStringLiteral("add"));
}

}  // namespace corvanda::ui
