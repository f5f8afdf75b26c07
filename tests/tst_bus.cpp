#include "busclient.h"
#include "buscommands.h"
#include "busnames.h"
#include "busservice.h"
#include "modulerunner.h"
#include "programtarget.h"
#include "testsupport.h"

#include <QByteArrayList>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <memory>
#include <numeric>

using namespace TestSupport;

namespace {

constexpr char ClientConnection[] = "tst_bus client";

// The program's side: a connection to a module on a pty, and the service over it on the test's
// own session bus (the test runs under dbus-run-session).
struct Program
{
    Pty pty;
    ModuleConnection connection;
    QStringList opened;
    int activated = 0;
    BusService service{connection,
                       {[this](const QString &file) { opened << file; }, [this] { ++activated; }}};

    Program()
    {
        connection.setSettings(QStringLiteral("9600,n,8,1"));
        mapPort(1, pty.slavePath());
        connection.setCommPort(1);
        connection.open();
    }
};

QByteArray columns(const char *hexText)
{
    return hex(hexText);
}

QVariant byte(int value)
{
    return QVariant::fromValue(uchar(value));
}

} // namespace

// Records StateChanged as a watcher on the bus sees it.
class StateWatcher : public QObject
{
    Q_OBJECT

public:
    QList<QPair<QString, QString>> states;

public slots:
    void record(const QString &state, const QString &detail) { states.append({state, detail}); }
};

// The program on the session bus, as scripts and the bridge reach it: the bytes each method puts
// on the line, what it refuses, the module's answers, its pace, its order beside the user's own
// sends, the port's state and its signal, and the bridge's proxy through it.
class TestBus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void methodBytes_data();
    void methodBytes();
    void refusedArguments_data();
    void refusedArguments();
    void exchanges_data();
    void exchanges();
    void answersOnceHandedOver();
    void scriptsAndClicksInterleave();
    void notOpen();
    void lostWhileWaiting();
    void stateAndSignal();
    void play();
    void playInterrupted();
    void interfaceMatchesTable();
    void openAndActivate();
    void nameTakenOnce();
    void sameModule_data();
    void sameModule();
    void bridgeThroughProgram();

private:
    BusCall *call(const QString &method, const QVariantList &arguments = {});
    bool finish(BusCall *call, int timeoutMs = 5000);
    // The program's properties, asked without blocking: the program answers from this thread.
    std::optional<BusClient::Port> portNow();

    std::unique_ptr<Program> m_program;
    std::unique_ptr<BusClient> m_client;
};

void TestBus::initTestCase()
{
    useTemporarySettings();
    const auto bus = Bus::sessionBus();
    QVERIFY2(bus, "no session bus: the test runs under dbus-run-session (tests/CMakeLists.txt)");
    QVERIFY(!qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").isEmpty());
}

void TestBus::init()
{
    clearSettings();
    mapAllPortsToMissing();
    m_program = std::make_unique<Program>();
    QVERIFY(m_program->pty.isValid());
    QVERIFY(m_program->connection.isOpen());
    QVERIFY(m_program->service.offer(QDBusConnection::sessionBus()));
    // The caller is a connection of its own, as another process's would be.
    m_client = std::make_unique<BusClient>(QDBusConnection::connectToBus(
        QDBusConnection::SessionBus, QLatin1String(ClientConnection)));
}

void TestBus::cleanup()
{
    m_client.reset();
    QDBusConnection::disconnectFromBus(QLatin1String(ClientConnection));
    m_program.reset();
}

BusCall *TestBus::call(const QString &method, const QVariantList &arguments)
{
    return m_client->call(method, arguments, 10000, this);
}

bool TestBus::finish(BusCall *call, int timeoutMs)
{
    return QTest::qWaitFor([call] { return call->isFinished(); }, timeoutMs);
}

std::optional<BusClient::Port> TestBus::portNow()
{
    BusCall *fetch = m_client->fetchPort(this);
    if (!finish(fetch))
        return std::nullopt;
    return BusClient::portOf(*fetch);
}

void TestBus::methodBytes_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("ShowChar") << "ShowChar" << QVariantList{"A"} << hex("FE 41");
    QTest::newRow("ShowChar, no character") << "ShowChar" << QVariantList{""} << hex("FE");
    QTest::newRow("ShowCustom 7") << "ShowCustom" << QVariantList{byte(7)} << hex("FE 07");
    QTest::newRow("SaveCustom 3") << "SaveCustom" << QVariantList{byte(3)} << hex("F9 03");
    QTest::newRow("ShowPattern") << "ShowPattern"
                                 << QVariantList{columns("18 3C 7E FF FF 7E 3C 18")}
                                 << hex("FC 18 3C 7E FF FF 7E 3C 18");
    QTest::newRow("ShowPattern of command bytes")
        << "ShowPattern" << QVariantList{columns("F0 FE FD FC FB FA F9 AA")}
        << hex("FC F0 FE FD FC FB FA F9 AA");
    QTest::newRow("Scroll") << "Scroll" << QVariantList{"HELLO"} << hex("FD 48 45 4C 4C 4F");
    QTest::newRow("Scroll, twenty characters")
        << "Scroll" << QVariantList{"ABCDEFGHIJKLMNOPQRST"}
        << hex("FD 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 51 52 53 54");
    QTest::newRow("Animate, Latin-1")
        << "Animate" << QVariantList{QString::fromUtf8("Grüße")} << hex("FB 47 72 FC DF 65");
    QTest::newRow("Speed 1") << "Speed" << QVariantList{byte(1)} << hex("FA 39");
    QTest::newRow("Speed 4") << "Speed" << QVariantList{byte(4)} << hex("FA 21");
    QTest::newRow("Arrow up") << "Arrow" << QVariantList{"up"} << hex("F8 00");
    QTest::newRow("Arrow LEFT") << "Arrow" << QVariantList{"LEFT"} << hex("F8 03");
    QTest::newRow("Send a text") << "Send" << QVariantList{byte(0xFD), QByteArray("HI")}
                                 << hex("FD 48 49");
    QTest::newRow("SendLatest a pattern")
        << "SendLatest" << QVariantList{byte(0xFC), columns("01 02 03 04 05 06 07 08")}
        << hex("FC 01 02 03 04 05 06 07 08");
}

void TestBus::methodBytes()
{
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QByteArray, line);
    BusCall *answer = call(method, arguments);
    QVERIFY(finish(answer));
    QVERIFY2(!answer->isError(), qPrintable(answer->errorMessage()));
    QCOMPARE(m_program->pty.read(int(line.size())).toHex(' ').toUpper(), line.toHex(' ').toUpper());
    QCOMPARE(m_program->pty.readAll(50), QByteArray());
}

void TestBus::refusedArguments_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("says");
    const QString invalid = QLatin1String(Bus::Error::InvalidArgs);
    QTest::newRow("position 10") << "ShowCustom" << QVariantList{byte(10)} << invalid << "0 to 9";
    QTest::newRow("speed 0") << "Speed" << QVariantList{byte(0)} << invalid << "1 to 4";
    QTest::newRow("mode 7") << "SetMode" << QVariantList{byte(7)} << invalid << "0 to 6";
    QTest::newRow("21 characters")
        << "Scroll" << QVariantList{"ABCDEFGHIJKLMNOPQRSTU"} << invalid << "at most 20";
    QTest::newRow("two characters") << "ShowChar" << QVariantList{"AB"} << invalid << "at most 1";
    QTest::newRow("not Latin-1") << "Scroll" << QVariantList{QString::fromUtf8("5 €")} << invalid
                                 << "Latin-1";
    QTest::newRow("seven columns") << "ShowPattern" << QVariantList{columns("01 02 03 04 05 06 07")}
                                   << invalid << "8 column bytes, not 7";
    QTest::newRow("no such direction")
        << "Arrow" << QVariantList{"sideways"} << invalid << "up, down, left or right";
    QTest::newRow("a byte that is no command")
        << "Send" << QVariantList{byte(0x41), QByteArray()} << invalid << "41 is no command";
    QTest::newRow("a pattern of three bytes")
        << "Send" << QVariantList{byte(0xFC), QByteArray("\x01\x02\x03")} << invalid
        << "FC takes 8 to 8 bytes, not 3";
    QTest::newRow("no waits") << "Request" << QVariantList{byte(0xF0), QByteArray(), 0u} << invalid
                              << "1 to 10";
    QTest::newRow("frames without times")
        << "Play"
        << QVariantList{QVariant::fromValue(QByteArrayList{columns("01 02 03 04 05 06 07 08")}),
                        QVariant::fromValue(QList<uint>())}
        << invalid << "1 frames and 0 times";
    QTest::newRow("a number where a text goes")
        << "Scroll" << QVariantList{42} << invalid << "Scroll takes (s), not (i)";
    QTest::newRow("no such method")
        << "Blink" << QVariantList{} << "org.freedesktop.DBus.Error.UnknownMethod"
        << "Blink";
}

void TestBus::refusedArguments()
{
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, error);
    QFETCH(QString, says);
    BusCall *answer = call(method, arguments);
    QVERIFY(finish(answer));
    QCOMPARE(answer->errorName(), error);
    QVERIFY2(answer->errorMessage().contains(says), qPrintable(answer->errorMessage()));
    QCOMPARE(m_program->pty.readAll(100), QByteArray());
}

void TestBus::exchanges_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("answer"); // what the far end answers; empty: nothing
    QTest::addColumn<QString>("error");     // empty: none
    QTest::addColumn<QVariantMap>("settings");
    const QVariantMap none;
    QTest::newRow("settings stored")
        << "Settings" << QVariantList{} << hex("F0") << hex("03 31 05 48 45 4C 4C 4F") << ""
        << QVariantMap{{"mode", 3}, {"speed", 2}, {"message", "HELLO"}};
    QTest::newRow("settings, only the speed stored")
        << "Settings" << QVariantList{} << hex("F0") << hex("FF 21 FF") << ""
        << QVariantMap{{"speed", 4}};
    QTest::newRow("settings, no answer")
        << "Settings" << QVariantList{} << hex("F0") << QByteArray() << Bus::Error::NoReply << none;
    QTest::newRow("set-mode acknowledged")
        << "SetMode" << QVariantList{byte(2)} << hex("F7 02") << hex("AA") << "" << none;
    QTest::newRow("set-speed refused") << "SetSpeed" << QVariantList{byte(1)} << hex("F6 39")
                                       << hex("55") << Bus::Error::Refused << none;
    QTest::newRow("set-message acknowledged")
        << "SetMessage" << QVariantList{"HI"} << hex("F5 48 49") << hex("AA") << "" << none;
    QTest::newRow("set-mode, no answer") << "SetMode" << QVariantList{byte(6)} << hex("F7 06")
                                         << QByteArray() << Bus::Error::NoReply << none;
    QTest::newRow("request, its answer as it came")
        << "Request" << QVariantList{byte(0xF0), QByteArray(), 2u} << hex("F0") << hex("FF FF FF")
        << "" << none;
}

void TestBus::exchanges()
{
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, answer);
    QFETCH(QString, error);
    QFETCH(QVariantMap, settings);
    BusCall *reply = call(method, arguments);
    QCOMPARE(m_program->pty.read(int(sent.size())).toHex(' ').toUpper(), sent.toHex(' ').toUpper());
    if (!answer.isEmpty())
        m_program->pty.write(answer);
    QVERIFY(finish(reply));
    QCOMPARE(reply->errorName(), error);
    if (!error.isEmpty())
        return;
    if (method == QLatin1String("Settings")) {
        QCOMPARE(qdbus_cast<QVariantMap>(reply->arguments().value(0)), settings);
        QCOMPARE(reply->arguments().value(1).toByteArray(), answer);
    } else if (method == QLatin1String("Request")) {
        QCOMPARE(reply->arguments().value(0).toByteArray(), answer);
    }
}

// A message method answers once its message has been handed to the line, never before: a
// caller who waits for the answer goes no faster than the line.
void TestBus::answersOnceHandedOver()
{
    ModuleConnection &connection = m_program->connection;
    // The line is busy with the user's texts first.
    for (const char *text : {"ABCDEFGHIJKLMNOPQRST", "BCDEFGHIJKLMNOPQRSTU"})
        QVERIFY(connection.send(Protocol::scroll(QLatin1String(text))));
    const quint64 before = connection.messagesQueued();
    QList<BusCall *> calls;
    QList<quint64> handedWhenAnswered(3, 0);
    for (int i = 0; i < 3; ++i) {
        BusCall *answer = call(QStringLiteral("ShowPattern"),
                               {QByteArray(Protocol::ColumnCount, char(0x11 * (i + 1)))});
        connect(answer, &BusCall::finished, this, [&connection, &handedWhenAnswered, i] {
            handedWhenAnswered[i] = connection.messagesHandedOver();
        });
        calls << answer;
    }
    for (BusCall *answer : calls)
        QVERIFY(finish(answer));
    for (int i = 0; i < 3; ++i)
        QVERIFY2(handedWhenAnswered[i] >= before + quint64(i) + 1,
                 qPrintable(QStringLiteral("call %1 answered with %2 messages handed over")
                                .arg(i)
                                .arg(handedWhenAnswered[i])));
    const QByteArray line = m_program->pty.read(21 + 21 + 27);
    QCOMPARE(line.right(27).toHex(' ').toUpper(),
             QByteArray("FC 11 11 11 11 11 11 11 11 FC 22 22 22 22 22 22 22 22 "
                        "FC 33 33 33 33 33 33 33 33"));
}

// A script's patterns and the user's own, sent at the same time, all arrive whole, each
// sender's in its order.
void TestBus::scriptsAndClicksInterleave()
{
    constexpr int Count = 20;
    QList<BusCall *> calls;
    for (int i = 0; i < Count; ++i)
        calls << call(QStringLiteral("ShowPattern"), {QByteArray(8, char(0x10 + i))});
    QTimer clicks;
    int clicked = 0;
    connect(&clicks, &QTimer::timeout, this, [&] {
        Protocol::ColumnPattern pattern{};
        pattern.fill(quint8(0x80 + clicked));
        QVERIFY(m_program->connection.send(Protocol::dotMatrix(pattern)));
        if (++clicked == Count)
            clicks.stop();
    });
    clicks.start(3);
    const QByteArray line = m_program->pty.read(2 * Count * 9, 10000);
    QCOMPARE(line.size(), 2 * Count * 9);
    QList<int> script;
    QList<int> user;
    for (qsizetype at = 0; at < line.size(); at += 9) {
        const QByteArray message = line.mid(at, 9);
        QCOMPARE(quint8(message.at(0)), quint8(0xFC));
        QCOMPARE(message.count(message.at(1)), 8); // whole: eight equal column bytes
        const int value = quint8(message.at(1));
        (value >= 0x80 ? user : script) << (value & 0x7F) - (value >= 0x80 ? 0 : 0x10);
    }
    QList<int> inOrder(Count);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    QCOMPARE(script, inOrder);
    QCOMPARE(user, inOrder);
    for (BusCall *answer : calls) {
        QVERIFY(finish(answer));
        QVERIFY(!answer->isError());
    }
}

void TestBus::notOpen()
{
    m_program->connection.close();
    BusCall *answer = call(QStringLiteral("Scroll"), {QStringLiteral("HI")});
    QVERIFY(finish(answer));
    QCOMPARE(answer->errorName(), QLatin1String(Bus::Error::NotOpen));
    QVERIFY2(answer->errorMessage().contains(QLatin1String("COM1 is not open (closed)")),
             qPrintable(answer->errorMessage()));
    QVERIFY(answer->reachedNoProgram());
    const auto port = portNow();
    QVERIFY(port);
    QCOMPARE(port->state, QStringLiteral("closed"));
    QVERIFY(!port->detail.isEmpty());
    QCOMPARE(m_program->pty.readAll(50), QByteArray());
}

// Messages still waiting for the line when the port closes are lost with it, and said so.
void TestBus::lostWhileWaiting()
{
    for (int i = 0; i < 5; ++i)
        QVERIFY(
            m_program->connection.send(Protocol::scroll(QStringLiteral("ABCDEFGHIJKLMNOPQRST"))));
    BusCall *answer = call(QStringLiteral("Scroll"), {QStringLiteral("LATE")});
    QVERIFY(QTest::qWaitFor([this] { return m_program->connection.queuedMessages() >= 4; }, 2000));
    QTest::qWait(20);
    QVERIFY(!answer->isFinished());
    m_program->connection.close();
    QVERIFY(finish(answer));
    QCOMPARE(answer->errorName(), QLatin1String(Bus::Error::Lost));
    QVERIFY(!answer->reachedNoProgram());
}

void TestBus::stateAndSignal()
{
    QDBusConnection client{QLatin1String(ClientConnection)};
    StateWatcher watcher;
    QVERIFY(client.connect(QLatin1String(Bus::Service), QLatin1String(Bus::Path),
                           QLatin1String(Bus::Interface), QStringLiteral("StateChanged"), &watcher,
                           SLOT(record(QString, QString))));
    const auto open = portNow();
    QVERIFY(open);
    QCOMPARE(open->state, QStringLiteral("open"));
    QCOMPARE(open->commPort, 1);
    QCOMPARE(open->device, m_program->pty.slavePath());
    QCOMPARE(open->detail, QString());

    m_program->connection.close();
    QTRY_COMPARE(watcher.states.size(), 1);
    QCOMPARE(watcher.states.at(0).first, QStringLiteral("closed"));
    QVERIFY2(watcher.states.at(0).second.startsWith(QLatin1String("COM1 is ")),
             qPrintable(watcher.states.at(0).second));
    QCOMPARE(portNow()->state, QStringLiteral("closed"));

    m_program->connection.open();
    QTRY_COMPARE(watcher.states.size(), 2);
    QCOMPARE(watcher.states.at(1), qMakePair(QStringLiteral("open"), QString()));
    QVERIFY(portNow()->isOpen());
}

void TestBus::play()
{
    const QByteArrayList frames = {columns("01 00 00 00 00 00 00 00"),
                                   columns("02 00 00 00 00 00 00 00"),
                                   columns("03 00 00 00 00 00 00 00")};
    QElapsedTimer clock;
    clock.start();
    BusCall *answer = call(QStringLiteral("Play"), {QVariant::fromValue(frames),
                                                    QVariant::fromValue(QList<uint>{40, 40, 40})});
    const QByteArray line = m_program->pty.read(27, 3000);
    QCOMPARE(line.toHex(' ').toUpper(),
             QByteArray("FC 01 00 00 00 00 00 00 00 FC 02 00 00 00 00 00 00 00 "
                        "FC 03 00 00 00 00 00 00 00"));
    QVERIFY(finish(answer));
    QVERIFY2(!answer->isError(), qPrintable(answer->errorMessage()));
    // Over when the last frame's time is: three frames of 40 ms.
    QVERIFY2(clock.elapsed() >= 115, qPrintable(QString::number(clock.elapsed())));
}

// A message of the user's while the script's animation plays takes the module: the animation
// stops, and its caller hears why.
void TestBus::playInterrupted()
{
    QByteArrayList frames;
    QList<uint> durations;
    for (int i = 0; i < 20; ++i) {
        frames << QByteArray(8, char(i));
        durations << 50;
    }
    BusCall *answer =
        call(QStringLiteral("Play"), {QVariant::fromValue(frames), QVariant::fromValue(durations)});
    QCOMPARE(m_program->pty.read(9, 3000).toHex(' ').toUpper(),
             QByteArray("FC 00 00 00 00 00 00 00 00"));
    QVERIFY(m_program->connection.send(Protocol::scroll(QStringLiteral("HI"))));
    QVERIFY(finish(answer));
    QCOMPARE(answer->errorName(), QLatin1String(Bus::Error::Interrupted));
    const QByteArray rest = m_program->pty.readAll(200);
    QVERIFY2(rest.endsWith(hex("FD 48 49")), qPrintable(rest.toHex(' ')));
    QVERIFY2(rest.size() <= 9 + 3, qPrintable(rest.toHex(' ')));
}

// The committed introspection file and the service's table of commands describe the same
// methods with the same arguments; the bus hands callers the file's interface.
void TestBus::interfaceMatchesTable()
{
    QFile file(qEnvironmentVariable("GLYPHSMITH_SOURCE_DIR") +
               QStringLiteral("/bus/org.glyphsmith.Glyphsmith1.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QMap<QString, QString> described; // method: in-signature
    QString method;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("interface"))
            QCOMPARE(xml.attributes().value(QLatin1String("name")), QLatin1String(Bus::Interface));
        if (xml.name() == QLatin1String("method")) {
            method = xml.attributes().value(QLatin1String("name")).toString();
            described.insert(method, QString());
        } else if (xml.name() == QLatin1String("signal")) {
            method.clear();
        } else if (xml.name() == QLatin1String("arg") && !method.isEmpty() &&
                   xml.attributes().value(QLatin1String("direction")) == QLatin1String("in")) {
            described[method] += xml.attributes().value(QLatin1String("type"));
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QMap<QString, QString> served{{QStringLiteral("Open"), QStringLiteral("s")},
                                  {QStringLiteral("Activate"), QString()}};
    for (const BusCommand &command : busCommands())
        served.insert(QLatin1String(command.method), QLatin1String(command.signature));
    QCOMPARE(described, served);

    QDBusMessage introspect = QDBusMessage::createMethodCall(
        QLatin1String(Bus::Service), QLatin1String(Bus::Path),
        QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    BusCall reply(QDBusConnection(QLatin1String(ClientConnection)).asyncCall(introspect), this);
    QVERIFY(finish(&reply));
    const QString text = reply.arguments().value(0).toString();
    QVERIFY(text.contains(QLatin1String("<interface name=\"org.glyphsmith.Glyphsmith1\">")));
    for (auto it = served.cbegin(); it != served.cend(); ++it)
        QVERIFY2(text.contains(QStringLiteral("<method name=\"%1\"").arg(it.key())),
                 qPrintable(it.key()));
}

void TestBus::openAndActivate()
{
    BusCall *open = call(QStringLiteral("Open"), {QStringLiteral("/home/user/arrows.glyphs")});
    QVERIFY(finish(open));
    QVERIFY(!open->isError());
    QTRY_COMPARE(m_program->opened, QStringList{"/home/user/arrows.glyphs"});
    BusCall *activate = call(QStringLiteral("Activate"));
    QVERIFY(finish(activate));
    QTRY_COMPARE(m_program->activated, 1);
}

// The name is the single-instance mechanism: a second program does not get it.
void TestBus::nameTakenOnce()
{
    QDBusConnection other =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("second"));
    ModuleConnection connection;
    BusService second(connection, {});
    QVERIFY(!second.offer(other));
    QVERIFY(!second.isOffered());
    m_program->service.withdraw();
    QVERIFY(second.offer(other));
    second.withdraw();
    QDBusConnection::disconnectFromBus(QStringLiteral("second"));
}

void TestBus::sameModule_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("a link and the device it leads to") << "{link}"
                                                       << "{device}" << true;
    QTest::newRow("two spellings of one path") << "{folder}/./device"
                                               << "{device}" << true;
    QTest::newRow("two devices") << "{device}"
                                 << "{other}" << false;
    QTest::newRow("tcp, the host's case") << "tcp://Module.Example:2000"
                                          << "tcp://module.example:2000" << true;
    QTest::newRow("tcp, another port") << "tcp://module.example:2000"
                                       << "tcp://module.example:2001" << false;
    QTest::newRow("tcp and rfc2217") << "tcp://module.example:2000"
                                     << "rfc2217://module.example:2000" << false;
    QTest::newRow("mqtt, a password left out") << "mqtt://user:secret@broker/glyphsmith/shelf"
                                               << "mqtt://user@broker/glyphsmith/shelf" << true;
    QTest::newRow("mqtt, another module") << "mqtt://broker/glyphsmith/shelf"
                                          << "mqtt://broker/glyphsmith/door" << false;
    QTest::newRow("a path and an endpoint") << "{device}"
                                            << "tcp://localhost:2000" << false;
    QTest::newRow("nothing") << ""
                             << "" << false;
}

void TestBus::sameModule()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QTemporaryDir folder;
    QFile device(folder.filePath(QStringLiteral("device")));
    QVERIFY(device.open(QIODevice::WriteOnly));
    QFile other(folder.filePath(QStringLiteral("other")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(device.fileName(), folder.filePath(QStringLiteral("link"))));
    for (QString *name : {&a, &b}) {
        name->replace(QLatin1String("{link}"), folder.filePath(QStringLiteral("link")));
        name->replace(QLatin1String("{device}"), device.fileName());
        name->replace(QLatin1String("{other}"), other.fileName());
        name->replace(QLatin1String("{folder}"), folder.path());
    }
    QCOMPARE(::sameModule(a, b), same);
    QCOMPARE(::sameModule(b, a), same);
}

// glyphsmith-bridge's proxy: while the program holds the module's port, the bridge's messages
// and exchanges go through it; when the program lets the port go, the bridge takes it itself.
void TestBus::bridgeThroughProgram()
{
    Pty &pty = m_program->pty;
    SharedTarget target(QStringLiteral("COM1"), QDBusConnection(QLatin1String(ClientConnection)));
    target.start();
    QTRY_VERIFY(target.throughProgram());
    QVERIFY(target.isOpen());
    QCOMPARE(target.state(), QStringLiteral("open"));
    // The bridge never reached for the port the program holds.
    QCOMPARE(int(target.own().connection().state()), int(ModuleConnection::State::Closed));

    QVERIFY(target.send(Protocol::scroll(QStringLiteral("DOOR"))));
    QCOMPARE(pty.read(5).toHex(' ').toUpper(), QByteArray("FD 44 4F 4F 52"));
    bool replaced = true;
    QVERIFY(target.sendLatest(Protocol::dotMatrix({1, 2, 3, 4, 5, 6, 7, 8}), &replaced));
    QCOMPARE(pty.read(9).toHex(' ').toUpper(), QByteArray("FC 01 02 03 04 05 06 07 08"));

    std::optional<ModuleTarget::Outcome> outcome;
    QByteArray reply;
    target.request(Protocol::readSettings(), 1, this,
                   [&](ModuleTarget::Outcome what, const QByteArray &bytes) {
                       outcome = what;
                       reply = bytes;
                   });
    QCOMPARE(pty.read(1).toHex().toUpper(), QByteArray("F0"));
    pty.write(hex("03 31 02 48 49"));
    QTRY_VERIFY(outcome);
    QCOMPARE(int(*outcome), int(ModuleTarget::Outcome::Done));
    QCOMPARE(reply, hex("03 31 02 48 49"));

    // The program lets the port go: the bridge opens it itself.
    m_program->connection.close();
    QTRY_VERIFY(!target.throughProgram());
    QTRY_VERIFY(target.own().isOpen());
    QVERIFY(target.isOpen());
    QVERIFY(target.send(Protocol::showChar(QStringLiteral("Z"))));
    QCOMPARE(pty.read(2).toHex(' ').toUpper(), QByteArray("FE 5A"));
    // ... and the program now finds the port held.
    QVERIFY(!m_program->connection.open());
    QCOMPARE(int(m_program->connection.failure()), int(LinkFailure::InUse));
    target.stop();
}

QTEST_GUILESS_MAIN(TestBus)
#include "tst_bus.moc"
