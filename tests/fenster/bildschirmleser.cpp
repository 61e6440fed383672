/*
 * Asks the running program over D-Bus what a screen reader would learn about a widget: its name,
 * description, role, text and checked state. The constructor finds the accessibility bus and the
 * name under which the program is registered there; the queries need both. Each query addresses
 * that name with an object path derived from the widget, and sends its call through one helper
 * that waits for the reply.
 */
#include "bildschirmleser.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QWidget>

#include "echtes_programm.h"

namespace {

const QString Accessible = "org.a11y.atspi.Accessible";

// Calls over the bus while the program goes on answering: its answers come from this thread too.
QDBusMessage rufen(const QDBusConnection& bus, const QDBusMessage& anfrage) {
    QDBusPendingCall antwort = bus.asyncCall(anfrage);
    // When the wait gives up, the caller gets an invalid message without arguments. Callers
    // therefore check the type or read with value(0), which yields an empty value instead of
    // failing.
    if (!warten([&] { return antwort.isFinished(); })) return {};
    return antwort.reply();
}

// The accessibility bus is separate from the session bus, which only hands out its address.
// Without that answer the result is an unconnected connection, which the constructor tests for.
QDBusConnection barrierefreiheitsBus() {
    QDBusMessage adresse = rufen(QDBusConnection::sessionBus(),
                                 QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    if (adresse.type() != QDBusMessage::ReplyMessage) return QDBusConnection(QString());
    return QDBusConnection::connectToBus(adresse.arguments().value(0).toString(), "bildschirmleser");
}

// The programs registered on the bus, by their names on it.
QStringList programme(const QDBusConnection& bus) {
    QDBusMessage antwort = rufen(bus, QDBusMessage::createMethodCall("org.a11y.atspi.Registry",
                                                                     "/org/a11y/atspi/accessible/root", Accessible, "GetChildren"));
    QStringList namen;
    if (antwort.type() != QDBusMessage::ReplyMessage) return namen;
    // The reply is an array of pairs of bus name and object path. The path is not used, but it has
    // to be read to keep the position within the structure right.
    const QDBusArgument liste = antwort.arguments().value(0).value<QDBusArgument>();
    liste.beginArray();
    while (!liste.atEnd()) {
        QString dienst;
        QDBusObjectPath pfad;
        liste.beginStructure();
        liste >> dienst >> pfad;
        liste.endStructure();
        namen << dienst;
    }
    liste.endArray();
    return namen;
}

// The last part of the path is the widget's accessible id, so an id of 7 gives
// "/org/a11y/atspi/accessible/7".
QString pfad(QWidget* widget) {
    return "/org/a11y/atspi/accessible/" + QString::number(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)));
}

}  // namespace

// Registration takes time, so the registry is asked again until a name appears. The first name
// counts as the program under test. If there is no bus or no name, programm_ stays empty.
Bildschirmleser::Bildschirmleser() : bus_(barrierefreiheitsBus()) {
    if (!bus_.isConnected()) return;
    warten([&] {
        QStringList namen = programme(bus_);
        if (!namen.isEmpty()) programm_ = namen.first();
        return !programm_.isEmpty();
    }, 20000);
}

QString Bildschirmleser::eigenschaft(QWidget* widget, const char* name) {
    QDBusMessage anfrage = QDBusMessage::createMethodCall(programm_, pfad(widget), "org.freedesktop.DBus.Properties", "Get");
    anfrage << Accessible << QString::fromLatin1(name);
    // Properties.Get wraps its value in a variant, which has to be unpacked before the string can
    // be read.
    return rufen(bus_, anfrage).arguments().value(0).value<QDBusVariant>().variant().toString();
}

QString Bildschirmleser::name(QWidget* widget) { return eigenschaft(widget, "Name"); }
QString Bildschirmleser::beschreibung(QWidget* widget) { return eigenschaft(widget, "Description"); }

QString Bildschirmleser::rolle(QWidget* widget) {
    QDBusMessage antwort = rufen(bus_, QDBusMessage::createMethodCall(programm_, pfad(widget), Accessible, "GetRoleName"));
    return antwort.arguments().value(0).toString();
}

QString Bildschirmleser::text(QWidget* widget) {
    QDBusMessage anfrage = QDBusMessage::createMethodCall(programm_, pfad(widget), "org.a11y.atspi.Text", "GetText");
    // The offsets run from the first character to -1, which stands for the end of the text.
    anfrage << 0 << -1;
    return rufen(bus_, anfrage).arguments().value(0).toString();
}

bool Bildschirmleser::angekreuzt(QWidget* widget) {
    // The states are bits in two words; "checked" is bit 4 of the first.
    constexpr unsigned Angekreuzt = 1u << 4;
    QDBusMessage antwort = rufen(bus_, QDBusMessage::createMethodCall(programm_, pfad(widget), Accessible, "GetState"));
    const QDBusArgument woerter = antwort.arguments().value(0).value<QDBusArgument>();
    QList<unsigned> zustand;
    woerter >> zustand;
    // A first word of 16 has the bit set and gives true, 15 gives false; an empty list counts as
    // not checked.
    return !zustand.isEmpty() && (zustand.first() & Angekreuzt);
}
