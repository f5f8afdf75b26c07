#include "bridgeconfig.h"
#include "discovery.h"
#include "endpoint.h"
#include "testsupport.h"
#include "topiccommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;

// The bridge without a broker: what each topic's payload puts on the line or why it is refused,
// the mqtt:// endpoint, the configuration file, and the Home Assistant configurations.
class TestBridgeTopics : public QObject
{
    Q_OBJECT

private slots:
    void payloads_data();
    void payloads();
    void refused_data();
    void refused();
    void settingsChange_data();
    void settingsChange();
    void mqttEndpoint_data();
    void mqttEndpoint();
    void mqttPasswordFromEnvironment();
    void config_data();
    void config();
    void badConfig_data();
    void badConfig();
    void discoveryDevice();
    void discoveryRemembered();
};

void TestBridgeTopics::payloads_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<bool>("latest");

    QTest::newRow("scroll") << "scroll" << QByteArray("HELLO") << "FD 48 45 4C 4C 4F" << false;
    QTest::newRow("scroll with mosquitto_pub -s line end")
        << "scroll" << QByteArray("HI\n") << "FD 48 49" << false;
    QTest::newRow("scroll with CR LF") << "scroll" << QByteArray("HI\r\n") << "FD 48 49" << false;
    QTest::newRow("scroll of 20")
        << "scroll" << QByteArray("ABCDEFGHIJKLMNOPQRST")
        << "FD 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 51 52 53 54" << false;
    QTest::newRow("scroll Latin-1 as UTF-8")
        << "scroll" << QByteArray("\xC3\xA9t\xC3\xA9") << "FD E9 74 E9" << false;
    QTest::newRow("scroll empty") << "scroll" << QByteArray() << "FD" << false;
    QTest::newRow("animate") << "animate" << QByteArray("GO") << "FB 47 4F" << false;
    QTest::newRow("char") << "char" << QByteArray("A") << "FE 41" << false;
    QTest::newRow("char empty") << "char" << QByteArray() << "FE" << false;
    QTest::newRow("custom 0") << "custom" << QByteArray("0") << "FE 00" << false;
    QTest::newRow("custom 9") << "custom" << QByteArray("9\n") << "FE 09" << false;
    QTest::newRow("pattern module bytes") << "pattern" << QByteArray("18 3C 7E FF FF 7E 3C 18")
                                          << "FC 18 3C 7E FF FF 7E 3C 18" << true;
    QTest::newRow("pattern C array")
        << "pattern"
        << QByteArray("const uint8_t heart[8] = {0x00, 0x66, 0xFF, 0xFF, 0x7E, 0x3C, 0x18, 0x00};")
        << "FC C0 E1 E3 C7 C7 E3 E1 C0" << true;
    QTest::newRow("pattern text art")
        << "pattern"
        << QByteArray("#.......\n........\n........\n........\n........\n........\n........\n"
                      "........\n")
        << "FC 10 00 00 00 00 00 00 00" << true;
    QTest::newRow("pattern integer")
        << "pattern" << QByteArray("0x0000000000000001") << "FC 10 00 00 00 00 00 00 00" << true;
    QTest::newRow("arrow up") << "arrow" << QByteArray("up") << "F8 00" << false;
    QTest::newRow("arrow down") << "arrow" << QByteArray("down") << "F8 01" << false;
    QTest::newRow("arrow right") << "arrow" << QByteArray("Right") << "F8 02" << false;
    QTest::newRow("arrow left") << "arrow" << QByteArray("LEFT\n") << "F8 03" << false;
    QTest::newRow("speed 1") << "speed" << QByteArray("1") << "FA 39" << false;
    QTest::newRow("speed 4") << "speed" << QByteArray("4") << "FA 21" << false;
    QTest::newRow("message read settings") << "message" << QByteArray("\xF0") << "F0" << false;
    QTest::newRow("message dot pattern")
        << "message" << QByteArray("\xFC\x01\x02\x03\x04\x05\x06\x07\x08")
        << "FC 01 02 03 04 05 06 07 08" << true;
    QTest::newRow("message text") << "message"
                                  << QByteArray("\xFD"
                                                "AB")
                                  << "FD 41 42" << false;
}

void TestBridgeTopics::payloads()
{
    QFETCH(QString, topic);
    QFETCH(QByteArray, payload);
    QFETCH(QString, bytes);
    QFETCH(bool, latest);
    const auto which = TopicCommand::fromName(topic);
    QVERIFY(which);
    QString error;
    const auto command = TopicCommand::parse(*which, payload, &error);
    QVERIFY2(command, qPrintable(error));
    QCOMPARE(Protocol::hexString(command->message.bytes()), bytes);
    QCOMPARE(command->action == TopicCommand::Command::Action::SendLatest, latest);
}

void TestBridgeTopics::refused_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("reason");

    QTest::newRow("scroll of 21") << "scroll" << QByteArray("ABCDEFGHIJKLMNOPQRSTU")
                                  << "the text has 21 characters; the module takes at most 20";
    QTest::newRow("scroll outside Latin-1")
        << "scroll" << QByteArray("caf\xE2\x82\xAC") << "'\u20AC' cannot be sent";
    QTest::newRow("scroll emoji") << "scroll" << QByteArray("\xF0\x9F\x98\x80")
                                  << "cannot be sent: the module shows Latin-1 characters only";
    QTest::newRow("scroll not UTF-8") << "scroll" << QByteArray("\xFF\xFE") << "not UTF-8";
    QTest::newRow("animate too long")
        << "animate" << QByteArray(25, 'A') << "the text has 25 characters";
    QTest::newRow("char of two") << "char" << QByteArray("AB") << "takes at most 1";
    QTest::newRow("custom 10") << "custom" << QByteArray("10")
                               << "the position must be a number from 0 to 9, not '10'";
    QTest::newRow("custom word") << "custom" << QByteArray("one") << "from 0 to 9";
    QTest::newRow("pattern of seven")
        << "pattern" << QByteArray("00 11 22 33 44 55 66") << "is no pattern";
    QTest::newRow("pattern words") << "pattern" << QByteArray("a smiley please") << "is no pattern";
    QTest::newRow("pattern empty") << "pattern" << QByteArray() << "is no pattern";
    QTest::newRow("arrow sideways")
        << "arrow" << QByteArray("sideways") << "up, down, left or right, not 'sideways'";
    QTest::newRow("speed 0") << "speed" << QByteArray("0") << "from 1 to 4";
    QTest::newRow("speed 5") << "speed" << QByteArray("5") << "from 1 to 4";
    QTest::newRow("settings not JSON") << "settings/set" << QByteArray("{mode: 3") << "not JSON";
    QTest::newRow("settings array") << "settings/set" << QByteArray("[3]") << "JSON object";
    QTest::newRow("settings mode 7") << "settings/set" << QByteArray("{\"mode\":7}")
                                     << "\"mode\" must be a whole number from 0 to 6";
    QTest::newRow("settings speed text") << "settings/set" << QByteArray("{\"speed\":\"2\"}")
                                         << "\"speed\" must be a whole number from 1 to 4";
    QTest::newRow("settings speed 2.5")
        << "settings/set" << QByteArray("{\"speed\":2.5}") << "whole number";
    QTest::newRow("settings message long")
        << "settings/set" << QByteArray("{\"message\":\"ABCDEFGHIJKLMNOPQRSTUVWXYZ\"}")
        << "the text has 26 characters";
    QTest::newRow("settings unknown key")
        << "settings/set" << QByteArray("{\"colour\":1}") << "unknown setting \"colour\"";
    QTest::newRow("settings empty object")
        << "settings/set" << QByteArray("{}") << "no setting given";
    QTest::newRow("message empty") << "message" << QByteArray() << "no message of the module";
    QTest::newRow("message not a command")
        << "message" << QByteArray("AB") << "beginning with 41 are no message";
    QTest::newRow("message too long")
        << "message" << QByteArray("\xFD") + QByteArray(21, 'A') << "22 bytes beginning with FD";
}

void TestBridgeTopics::refused()
{
    QFETCH(QString, topic);
    QFETCH(QByteArray, payload);
    QFETCH(QString, reason);
    QString error;
    const auto command = TopicCommand::parse(*TopicCommand::fromName(topic), payload, &error);
    QVERIFY(!command);
    QVERIFY2(error.contains(reason), qPrintable(error));
}

void TestBridgeTopics::settingsChange_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("mode");  // -1: not changed
    QTest::addColumn<int>("speed"); // -1: not changed
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("hasMessage");

    QTest::newRow("all three") << QByteArray("{\"mode\":3,\"speed\":2,\"message\":\"HELLO\"}") << 3
                               << 2 << "HELLO" << true;
    QTest::newRow("mode only") << QByteArray("{\"mode\":0}") << 0 << -1 << "" << false;
    QTest::newRow("speed only") << QByteArray("{\"speed\":4}") << -1 << 4 << "" << false;
    QTest::newRow("empty message") << QByteArray("{\"message\":\"\"}") << -1 << -1 << "" << true;
}

void TestBridgeTopics::settingsChange()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, mode);
    QFETCH(int, speed);
    QFETCH(QString, message);
    QFETCH(bool, hasMessage);
    QString error;
    const auto command = TopicCommand::parse(TopicCommand::Topic::SettingsSet, payload, &error);
    QVERIFY2(command, qPrintable(error));
    QCOMPARE(command->action, TopicCommand::Command::Action::StoreSettings);
    QCOMPARE(command->settings.mode.value_or(-1), mode);
    QCOMPARE(command->settings.speed.value_or(-1), speed);
    QCOMPARE(command->settings.message.has_value(), hasMessage);
    QCOMPARE(command->settings.message.value_or(QString()), message);
}

void TestBridgeTopics::mqttEndpoint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("error");

    QTest::newRow("plain") << "mqtt://pi.local/glyphsmith/shelf"
                           << "pi.local" << 1883 << ""
                           << ""
                           << "glyphsmith"
                           << "shelf"
                           << "mqtt://pi.local/glyphsmith/shelf"
                           << "";
    QTest::newRow("port and user") << "mqtt://anna@192.0.2.7:1884/glyphsmith/shelf"
                                   << "192.0.2.7" << 1884 << "anna"
                                   << ""
                                   << "glyphsmith"
                                   << "shelf"
                                   << "mqtt://anna@192.0.2.7:1884/glyphsmith/shelf"
                                   << "";
    QTest::newRow("password") << "mqtt://anna:p%40ss@broker:1883/home/glyph/desk"
                              << "broker" << 1883 << "anna"
                              << "p@ss"
                              << "home/glyph"
                              << "desk"
                              << "mqtt://anna:p%40ss@broker/home/glyph/desk"
                              << "";
    QTest::newRow("IPv6") << "mqtt://[2001:db8::7]:1883/g/m"
                          << "2001:db8::7" << 1883 << ""
                          << ""
                          << "g"
                          << "m"
                          << "mqtt://[2001:db8::7]/g/m"
                          << "";
    QTest::newRow("IPv6 without port") << "MQTT://[::1]/g/m"
                                       << "::1" << 1883 << ""
                                       << ""
                                       << "g"
                                       << "m"
                                       << "mqtt://[::1]/g/m"
                                       << "";
    QTest::newRow("TLS") << "mqtts://broker/g/m"
                         << "broker" << 8883 << ""
                         << ""
                         << "g"
                         << "m"
                         << "mqtts://broker/g/m"
                         << "";
    QTest::newRow("no topic") << "mqtt://broker"
                              << "" << 0 << ""
                              << ""
                              << ""
                              << ""
                              << ""
                              << "no topic";
    QTest::newRow("module only") << "mqtt://broker/shelf"
                                 << "" << 0 << ""
                                 << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "is not BASE/MODULE";
    QTest::newRow("wildcard") << "mqtt://broker/glyphsmith/+"
                              << "" << 0 << ""
                              << ""
                              << ""
                              << ""
                              << ""
                              << "no '+', '#'";
    QTest::newRow("empty level") << "mqtt://broker/glyphsmith//shelf"
                                 << "" << 0 << ""
                                 << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "is not BASE/MODULE";
    QTest::newRow("port out of range") << "mqtt://broker:70000/g/m"
                                       << "" << 0 << ""
                                       << ""
                                       << ""
                                       << ""
                                       << ""
                                       << "out of range";
    QTest::newRow("empty user") << "mqtt://:pw@broker/g/m"
                                << "" << 0 << ""
                                << ""
                                << ""
                                << ""
                                << ""
                                << "no user name";
}

void TestBridgeTopics::mqttEndpoint()
{
    QFETCH(QString, text);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, base);
    QFETCH(QString, module);
    QFETCH(QString, normal);
    QFETCH(QString, error);
    QString why;
    const auto endpoint = Endpoint::parse(text, &why);
    if (!error.isEmpty()) {
        QVERIFY(!endpoint);
        QVERIFY2(why.contains(error), qPrintable(why));
        return;
    }
    QVERIFY2(endpoint, qPrintable(why));
    QCOMPARE(endpoint->kind, Endpoint::Kind::Mqtt);
    QVERIFY(endpoint->isNetwork());
    QCOMPARE(endpoint->host, host);
    QCOMPARE(int(endpoint->port), port);
    QCOMPARE(endpoint->user, user);
    QCOMPARE(endpoint->password, password);
    QCOMPARE(endpoint->baseTopic, base);
    QCOMPARE(endpoint->module, module);
    QCOMPARE(endpoint->toString(), normal);
    QVERIFY(!endpoint->displayString().contains(QLatin1String("p%40ss")));
    // The normal form reads back as the same endpoint.
    const auto again = Endpoint::parse(endpoint->toString());
    QVERIFY(again);
    QCOMPARE(again->toString(), normal);
}

void TestBridgeTopics::mqttPasswordFromEnvironment()
{
    const auto endpoint = Endpoint::parse(QStringLiteral("mqtt://anna@broker/g/m"));
    QVERIFY(endpoint);
    qputenv("GLYPHSMITH_MQTT_PASSWORD", "from env");
    QCOMPARE(endpoint->mqttPassword(), QStringLiteral("from env"));
    qunsetenv("GLYPHSMITH_MQTT_PASSWORD");
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("pw")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("from file\nsecond line\n");
    file.close();
    qputenv("GLYPHSMITH_MQTT_PASSWORD_FILE", file.fileName().toLocal8Bit());
    QCOMPARE(endpoint->mqttPassword(), QStringLiteral("from file"));
    // One in the URL comes first.
    QCOMPARE(Endpoint::parse(QStringLiteral("mqtt://anna:url@broker/g/m"))->mqttPassword(),
             QStringLiteral("url"));
    qunsetenv("GLYPHSMITH_MQTT_PASSWORD_FILE");
}

void TestBridgeTopics::config_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("tls");
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("discovery");
    QTest::addColumn<QStringList>("modules"); // name=port

    QTest::newRow("complete") << QByteArray("# a comment\n"
                                            "[broker]\n"
                                            "host = broker.lan\n"
                                            "port = 8883\n"
                                            "tls = yes\n"
                                            "ca-file = /etc/ssl/ca.pem\n"
                                            "user = glyph\n"
                                            "keep-alive = 30\n"
                                            "\n"
                                            "[bridge]\n"
                                            "base-topic = home/glyphs\n"
                                            "discovery = true\n"
                                            "; another comment\n"
                                            "[module shelf]\n"
                                            "port = /dev/ttyUSB0\n"
                                            "name = \"Shelf display\"\n"
                                            "[module desk]\n"
                                            "port = COM2\n")
                              << "broker.lan" << 8883 << true << "home/glyphs" << true
                              << QStringList{"shelf=/dev/ttyUSB0", "desk=COM2"};
    QTest::newRow("defaults") << QByteArray("[module m]\nport = tcp://192.0.2.7:2000\n")
                              << "localhost" << 1883 << false << "glyphsmith" << false
                              << QStringList{"m=tcp://192.0.2.7:2000"};
}

void TestBridgeTopics::config()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(bool, tls);
    QFETCH(QString, base);
    QFETCH(bool, discovery);
    QFETCH(QStringList, modules);
    QString error;
    const auto config = BridgeConfig::parse(text, QStringLiteral("bridge.ini"), &error);
    QVERIFY2(config, qPrintable(error));
    QCOMPARE(config->broker.host, host);
    QCOMPARE(int(config->broker.port), port);
    QCOMPARE(config->broker.tls, tls);
    QCOMPARE(config->baseTopic, base);
    QCOMPARE(config->discovery, discovery);
    QStringList found;
    for (const BridgeModule &module : config->modules)
        found << module.name + u'=' + module.port;
    QCOMPARE(found, modules);
    QCOMPARE(config->check(), QString());
}

void TestBridgeTopics::badConfig_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("options"); // --module assignments
    QTest::addColumn<QString>("error");

    const QByteArray module("[module m]\nport = /dev/ttyUSB0\n");
    QTest::newRow("unknown section")
        << QByteArray("[mqtt]\nhost = x\n") << QStringList() << "line 1: unknown section [mqtt]";
    QTest::newRow("unknown key") << QByteArray("[broker]\nhots = x\n") << QStringList()
                                 << "line 2: unknown key 'hots' in [broker]";
    QTest::newRow("port out of range") << QByteArray("[broker]\nport = 0\n") << QStringList()
                                       << "port = 0: a port from 1 to 65535";
    QTest::newRow("tls maybe") << QByteArray("[broker]\ntls = maybe\n") << QStringList()
                               << "tls = maybe: yes or no";
    QTest::newRow("key before section")
        << QByteArray("host = x\n") << QStringList() << "stands before any section";
    QTest::newRow("no equals") << QByteArray("[broker]\nhost\n") << QStringList()
                               << "write key = value";
    QTest::newRow("module named bridge")
        << QByteArray("[module bridge]\nport = x\n") << QStringList() << "cannot name a module";
    QTest::newRow("module with slash")
        << QByteArray("[module a/b]\nport = x\n") << QStringList() << "cannot name a module";
    QTest::newRow("module twice") << module + module << QStringList() << "configured twice";
    QTest::newRow("no module") << QByteArray("[broker]\nhost = x\n") << QStringList()
                               << "no module";
    QTest::newRow("module without port")
        << QByteArray("[module m]\nname = M\n") << QStringList() << "the module m has no port";
    QTest::newRow("COM7") << QByteArray("[module m]\nport = COM7\n") << QStringList()
                          << "there are COM1 to COM6, no COM7";
    QTest::newRow("bad endpoint") << QByteArray("[module m]\nport = tcp://host\n") << QStringList()
                                  << "no port";
    QTest::newRow("another bridge") << QByteArray("[module m]\nport = mqtt://b/g/m\n")
                                    << QStringList() << "not another bridge's module";
    QTest::newRow("wildcard base") << QByteArray("[bridge]\nbase-topic = glyph/#\n") + module
                                   << QStringList() << "cannot be a base topic";
    QTest::newRow("base with end slash") << QByteArray("[bridge]\nbase-topic = glyph/\n") + module
                                         << QStringList() << "cannot be a base topic";
    QTest::newRow("bad --module") << module << QStringList{"no-equals"}
                                  << "--module takes NAME=PORT";
}

void TestBridgeTopics::badConfig()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, options);
    QFETCH(QString, error);
    QString why;
    auto config = BridgeConfig::parse(text, QStringLiteral("bridge.ini"), &why);
    if (config) {
        for (const QString &option : options) {
            if (!config->setModule(option, &why)) {
                config.reset();
                break;
            }
        }
    }
    if (config)
        why = config->check();
    QVERIFY2(why.contains(error), qPrintable(why));
}

void TestBridgeTopics::discoveryDevice()
{
    QString error;
    auto config = BridgeConfig::parse("[bridge]\ndiscovery = yes\n[module shelf]\nport = COM1\n"
                                      "name = Shelf display\n",
                                      QStringLiteral("bridge.ini"), &error);
    QVERIFY2(config, qPrintable(error));
    const auto list = Discovery::announcements(*config, {{QStringLiteral("Blink twice")}});
    QMap<QString, QJsonObject> byTopic;
    for (const Discovery::Announcement &announcement : list)
        byTopic.insert(announcement.topic, QJsonDocument::fromJson(announcement.payload).object());
    QCOMPARE(byTopic.keys(),
             (QStringList{"homeassistant/binary_sensor/glyphsmith_shelf/connected/config",
                          "homeassistant/button/glyphsmith_shelf/clear/config",
                          "homeassistant/button/glyphsmith_shelf/play_Blink_twice/config",
                          "homeassistant/button/glyphsmith_shelf/read_settings/config",
                          "homeassistant/number/glyphsmith_shelf/speed/config",
                          "homeassistant/select/glyphsmith_shelf/arrow/config",
                          "homeassistant/sensor/glyphsmith_shelf/state/config",
                          "homeassistant/text/glyphsmith_shelf/scroll/config"}));
    const QJsonObject text = byTopic.value("homeassistant/text/glyphsmith_shelf/scroll/config");
    QCOMPARE(text.value("command_topic").toString(), QStringLiteral("glyphsmith/shelf/scroll"));
    QCOMPARE(text.value("max").toInt(), 20);
    QCOMPARE(text.value("device").toObject().value("name").toString(),
             QStringLiteral("Shelf display"));
    QCOMPARE(text.value("availability").toArray().at(0).toObject().value("topic").toString(),
             QStringLiteral("glyphsmith/bridge/state"));
    const QJsonObject select = byTopic.value("homeassistant/select/glyphsmith_shelf/arrow/config");
    QCOMPARE(select.value("options").toArray(), (QJsonArray{"up", "down", "left", "right"}));
    const QJsonObject speed = byTopic.value("homeassistant/number/glyphsmith_shelf/speed/config");
    QCOMPARE(speed.value("command_topic").toString(), QStringLiteral("glyphsmith/shelf/speed"));
    QCOMPARE(speed.value("min").toInt(), 1);
    QCOMPARE(speed.value("max").toInt(), 4);
    const QJsonObject play =
        byTopic.value("homeassistant/button/glyphsmith_shelf/play_Blink_twice/config");
    QCOMPARE(play.value("command_topic").toString(), QStringLiteral("glyphsmith/shelf/play"));
    QCOMPARE(play.value("payload_press").toString(), QStringLiteral("Blink twice"));
    const QJsonObject state = byTopic.value("homeassistant/sensor/glyphsmith_shelf/state/config");
    QCOMPARE(state.value("state_topic").toString(), QStringLiteral("glyphsmith/shelf/state"));
    // Every entity of the module is one device.
    for (const QJsonObject &entity : byTopic) {
        QCOMPARE(entity.value("device").toObject().value("identifiers").toArray(),
                 QJsonArray{"glyphsmith_shelf"});
        QVERIFY(!entity.value("unique_id").toString().isEmpty());
    }
}

void TestBridgeTopics::discoveryRemembered()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("deeper/state"));
    QCOMPARE(Discovery::remembered(state), QStringList());
    QString error;
    QVERIFY2(Discovery::remember(state, {"a/config", "b/config"}, &error), qPrintable(error));
    QCOMPARE(Discovery::remembered(state), (QStringList{"a/config", "b/config"}));
    QVERIFY(Discovery::remember(state, {}, &error));
    QCOMPARE(Discovery::remembered(state), QStringList());
}

QTEST_GUILESS_MAIN(TestBridgeTopics)
#include "tst_bridgetopics.moc"
